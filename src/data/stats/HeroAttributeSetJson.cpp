/*
 * Turns a loadout into JSON text and back. ToJson builds the text from small writers, one for each
 * kind of entry, joined by WriteEach. FromJson parses the text into a tree and ReadLoadout picks
 * members from it by name, which is why their order is free and unknown ones are ignored. Enums
 * travel as numbers, except gear slots, which are object keys and travel by name. A reader that
 * meets a wrong value throws, and FromJson turns that into an empty result, so a half-read loadout
 * never gets out.
 */
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/stats/HeroAttributeSet.h"

namespace XLQ {
namespace {

// Writing is done by hand, because the exact bytes are part of the format.

/// The shortest text that reads back as the same float, always with a point or an exponent.
std::string WriteNumber(float value) {
    // JSON has no way to write infinity or NaN, so such a stat stops the writing with an exception
    // that ToJson lets through.
    if (!std::isfinite(value)) throw std::invalid_argument("A gear stat is not a finite number");
    std::string text = fmt::format("{}", value);
    // A whole number formats without a point: 12 becomes "12" and is completed to "12.0", while
    // 0.1 and 1e+20 stay as they are.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

template <class Item>
std::string WriteEach(const std::vector<Item>& items, std::string (*write)(const Item&)) {
    std::string text;
    // The comma goes before every item but the first. Empty text marks the first, which works
    // because each writer returns some text. An empty list gives empty text, and so "[]" or "{}"
    // in the caller's format.
    for (const Item& item : items) text += (text.empty() ? "" : ",") + write(item);
    return text;
}

std::string WriteWeapon(const EquipedWeaponStruct& weapon) {
    // In these formats a doubled brace stands for one literal brace, and a single pair is a
    // placeholder.
    return fmt::format(R"({{"weaponType":{},"weaponId":{},"weaponStar":{},"weaponLevel":{}}})",
                       static_cast<int>(weapon.weaponType), weapon.weaponId, weapon.weaponStar, weapon.weaponLevel);
}

std::string WriteLevel(const BaseStatPropertyLevel& level) {
    return fmt::format(R"({{"baseStatProperty":{},"level":{}}})", static_cast<int>(level.baseStatProperty),
                       level.level);
}

std::string WriteStat(const AttributeStat& stat) {
    return fmt::format(R"({{"attributeType":{},"valueType":{},"value":{}}})", static_cast<int>(stat.attributeType),
                       static_cast<int>(stat.valueType), WriteNumber(stat.value));
}

std::string WriteWornGear(const Data::GearBySlot::value_type& worn) {
    const auto& [slot, gear] = worn;
    // The gear pointer is followed without a test, so a worn slot must hold a piece.
    return fmt::format(R"("{}":{{"gearItemId":{},"level":{},"exp":{},"AttributeStats":[{}]}})", Engine::NameOf(slot),
                       gear->gearItemId, gear->level, gear->exp, WriteEach(gear->AttributeStats(), WriteStat));
}

// Reading takes text from other players' machines, and trusts none of it.

/// Keeps the order of members, and parses numbers straight to float so that they are rounded only once.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// A loadout itself nests only five levels: the root, the gear map, a piece, its stat list and a
// stat.
constexpr int MAX_DEPTH = 32;

struct NotALoadout : std::exception {};

void Require(bool holds) {
    if (!holds) throw NotALoadout();
}

int ReadInt(const Json& object, const char* name) {
    const Json& number = object.at(name);
    // Refuses fractions and also 5.0, which the parser stores as a float.
    Require(number.is_number_integer());
    // The parser keeps non-negative integers as unsigned, so each kind is tested in its own type
    // before narrowing. For example, 3000000000 does not fit an int and is refused instead of
    // wrapping to a negative number.
    Require(number.is_number_unsigned() ? std::in_range<int>(number.get<std::uint64_t>())
                                        : std::in_range<int>(number.get<std::int64_t>()));
    return number.get<int>();
}

template <class Enum>
Enum ReadEnum(const Json& object, const char* name) {
    const auto value = static_cast<Enum>(ReadInt(object, name));
    // The cast accepts any int, so the value must also be found in the enum's name table; a weapon
    // type or stat number without an entry there refuses the whole loadout.
    Require(std::ranges::count(EnumNames(value), value, &Engine::Named<Enum>::value) != 0);
    return value;
}

const Json::array_t& ReadArray(const Json& object, const char* name) {
    // A missing member or one that is not an array throws a Json::exception, which FromJson
    // catches.
    return object.at(name).get_ref<const Json::array_t&>();
}

Data::GearItem ReadGear(const Json& object) {
    auto gear = std::make_shared<Data::GearItemData>(ReadInt(object, "gearItemId"));
    gear->level = ReadInt(object, "level");
    gear->exp = ReadInt(object, "exp");
    for (const Json& stat : ReadArray(object, "AttributeStats")) {
        // The value may be written with or without a point, so 12 and 12.0 read the same; text in
        // its place throws.
        gear->AddAttributeState({ReadEnum<AttributeType>(stat, "attributeType"), ReadEnum<ValueType>(stat, "valueType"),
                                 stat.at("value").get<float>()});
    }
    return gear;
}

HeroAttributeSet ReadLoadout(const Json& object) {
    HeroAttributeSet set;
    set.heroId = ReadInt(object, "heroId");
    set.costumeId = ReadInt(object, "costumeId");
    set.defaultWeaponType = ReadEnum<WeaponType>(object, "defaultWeaponType");
    // The list is filled in the order of the text, which matters because the selected weapon comes
    // first.
    for (const Json& weapon : ReadArray(object, "listEquipedWeapon")) {
        set.listEquipedWeapon.push_back({ReadEnum<WeaponType>(weapon, "weaponType"), ReadInt(weapon, "weaponId"),
                                         ReadInt(weapon, "weaponStar"), ReadInt(weapon, "weaponLevel")});
    }
    for (const Json& level : ReadArray(object, "baseStatsLevel"))
        set.baseStatsLevel.push_back({ReadEnum<BaseStatProperty>(level, "baseStatProperty"), ReadInt(level, "level")});
    // A slot name that is not in GearType is skipped without reading its piece, but a malformed
    // piece under a known name refuses the whole loadout.
    for (const auto& [name, gear] : object.at("equipedGearData").get_ref<const Json::object_t&>())
        if (const auto slot = Engine::EnumNamed<Data::GearType>(name)) set.AddEquipedGearBySlot(*slot, ReadGear(gear));
    return set;
}

}  // namespace

std::string HeroAttributeSet::ToJson() const {
    // The closing braces at the end of the format first end the gear map and then the root object.
    return fmt::format(R"({{"heroId":{},"costumeId":{},"defaultWeaponType":{},)"
                       R"("listEquipedWeapon":[{}],"baseStatsLevel":[{}],"equipedGearData":{{{}}}}})",
                       heroId, costumeId, static_cast<int>(defaultWeaponType),
                       WriteEach(listEquipedWeapon, WriteWeapon), WriteEach(baseStatsLevel, WriteLevel),
                       WriteEach(equipedGearData, WriteWornGear));
}

std::optional<HeroAttributeSet> HeroAttributeSet::FromJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing from the callback stops the parse at once, so text that nests too deeply is not
        // built into a tree first.
        Require(depth <= MAX_DEPTH);
        return true;
    };
    try {
        // Only malformed input becomes an empty result; other exceptions, such as a failed
        // allocation, pass on to the caller.
        return ReadLoadout(Json::parse(text, limitDepth));
    } catch (const Json::exception&) {
        return std::nullopt;
    } catch (const NotALoadout&) {
        return std::nullopt;
    }
}

}  // namespace XLQ
