/*
 * Pins the JSON form of a hero's loadout in both directions. One reference text serves all tests:
 * it is compared with what ToJson writes, read back through FromJson, and altered in one place at
 * a time to see which variants are accepted and which are refused.
 */
#include <gtest/gtest.h>

#include "data/stats/HeroAttributeSet.h"

namespace {

using namespace XLQ;
using namespace XLQ::Data;

const std::string KATA =
    R"({"heroId":1,"costumeId":1,"defaultWeaponType":3,)"
    R"("listEquipedWeapon":[{"weaponType":3,"weaponId":0,"weaponStar":2,"weaponLevel":7},)"
    R"({"weaponType":2,"weaponId":0,"weaponStar":0,"weaponLevel":1}],)"
    R"("baseStatsLevel":[{"baseStatProperty":0,"level":12},{"baseStatProperty":5,"level":10}],)"
    R"("equipedGearData":{"Ring":{"gearItemId":4601,"level":3,"exp":250,"AttributeStats":[)"
    R"({"attributeType":2,"valueType":0,"value":10.0},{"attributeType":0,"valueType":1,"value":0.1}]},)"
    R"("Helmet":{"gearItemId":1101,"level":0,"exp":0,"AttributeStats":[]}}})";

// Replaces only the first match. A fragment that does not occur makes replace throw
// std::out_of_range, so a mistyped fragment cannot pass unnoticed as an unchanged text.
std::string KataWith(std::string_view from, const std::string& to) {
    return std::string(KATA).replace(KATA.find(from), from.size(), to);
}

TEST(LoadoutJson, IsWrittenByteForByte) {
    HeroAttributeSet set{
        .heroId = 1,
        .costumeId = 1,
        .defaultWeaponType = WeaponType::TSwords,
        .listEquipedWeapon = {{WeaponType::TSwords, 0, 2, 7}, {WeaponType::Claw, 0, 0, 1}},
        .baseStatsLevel = {{BaseStatProperty::Attack, 12}, {BaseStatProperty::Regen, 10}},
    };
    auto ring = std::make_shared<GearItemData>(4601);
    ring->level = 3;
    ring->exp = 250;
    ring->AddAttributeState({AttributeType::Hp, ValueType::Specific, 10});
    ring->AddAttributeState({AttributeType::Attack, ValueType::Percent, 0.1f});
    set.AddEquipedGearBySlot(GearType::Ring, ring);
    set.AddEquipedGearBySlot(GearType::Helmet, std::make_shared<GearItemData>(1101));
    // The ring slot is already taken, so this piece must not show up in the text: the first ring
    // stays. The slots are written in the order they were filled, Ring before Helmet.
    set.AddEquipedGearBySlot(GearType::Ring, std::make_shared<GearItemData>(1601));

    EXPECT_EQ(set.ToJson(), KATA);
    EXPECT_EQ(HeroAttributeSet().ToJson(),
              R"({"heroId":0,"costumeId":0,"defaultWeaponType":0,"listEquipedWeapon":[],"baseStatsLevel":[],)"
              R"("equipedGearData":{}})");
}

TEST(LoadoutJson, ReadsBackWhatWasWritten) {
    // The last of these changes when it is read as a double first.
    for (const char* number : {"0.1", "16777216.0", "0.33333334", "1e-05", "3.4028235e+38", "7.038531e-26"}) {
        // A float has to be written with just enough digits to read back as the same float, and a
        // whole number keeps its ".0".
        const std::string text = KataWith("0.1", number);
        EXPECT_EQ(HeroAttributeSet::FromJson(text).value().ToJson(), text);
    }
}

TEST(LoadoutJson, TakesAnyOrderAndSkipsUnknownMembers) {
    // Members that are not known are dropped, nested values included, and writing restores the
    // fixed order, so the result equals the reference again.
    const auto text = KataWith(R"("heroId":1,"costumeId":1)", R"( "costumeId": 1, "pet": {"legs": [4]}, "heroId": 1)");
    EXPECT_EQ(HeroAttributeSet::FromJson(text).value().ToJson(), KATA);
}

TEST(LoadoutJson, RefusesWhatIsNotALoadout) {
    // Missing members, trailing text, wrong types and values out of range all refuse the whole
    // text. For example, 4294967297 is 2^32 + 1 and would become a valid hero id 1 if it were cut
    // to 32 bits. The last text hides its deep nesting in an unknown member, so skipping such
    // members must not recurse without a limit.
    const std::string texts[] = {
        "null",
        "[]",
        "{}",
        KATA + "}",
        KataWith(R"("heroId":1)", R"("heroId":"1")"),
        KataWith(R"("heroId":1)", R"("heroId":1.5)"),
        KataWith(R"("heroId":1)", R"("heroId":4294967297)"),
        KataWith(R"("defaultWeaponType":3)", R"("defaultWeaponType":4)"),
        KataWith(R"("AttributeStats":[]})", R"("AttributeStats":{}})"),
        KataWith("10.0", "1e99"),
        KataWith("10.0", "true"),
        KataWith("{", R"({"deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + ","),
    };
    for (const auto& text : texts) EXPECT_FALSE(HeroAttributeSet::FromJson(text)) << text.substr(0, 600);
    // Each proper prefix, from the empty text up to all but the last character, has to be refused
    // as well.
    for (std::size_t size = 0; size < KATA.size(); ++size)
        EXPECT_FALSE(HeroAttributeSet::FromJson(KATA.substr(0, size)));
}

}  // namespace
