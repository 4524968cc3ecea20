/*
 * Reads the files under config as the types their names call for, then checks the loaded assets
 * against one another: stacks against the item catalogue, item sources against uses, tiers against
 * gear, and heroes against their costumes and weapons. READERS picks the type by file name and
 * ReadAs loads it, while ForEachStack walks the same file as a raw document to find the stacks in
 * it. Lookups that fail log an error instead of throwing, so the tests collect those with
 * TakeErrors.
 */
#include <functional>
#include <set>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/config/GameConfig.h"
#include "core/config/GameplayConfig.h"
#include "core/config/LoadingContentConfig.h"
#include "data/DataManager.h"
#include "data/enemies/CharacterStatConfig.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroId.h"
#include "data/heroes/PropertyUpgradeConfig.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "data/items/GearChestConfig.h"
#include "data/items/GearItemCreator.h"
#include "data/items/ItemDatabase.h"
#include "data/quests/DailyQuestConfig.h"
#include "data/rewards/DailyLoginRewardConfig.h"
#include "data/rewards/VideoRewardConfig.h"
#include "data/shop/ShopItemConfig.h"
#include "data/shop/ShopSlotItemConfig.h"
#include "data/story/StoryMissison.h"
#include "data/tower/TowerConfig.h"
#include "data/tower/TowerLevelConfig.h"
#include "data/tower/TowerRewardConfig.h"
#include "data/weapons/WeaponCollection.h"
#include "data/weapons/WeaponUpgradeResourceConfig.h"
#include "menu/sales/BannerSaleItemConfig.h"
#include "online/arena/PvpRankingConfig.h"
#include "stage/GameplayTemplates.h"
#include "stage/loot/GameLootConfig.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using namespace XLQ::Data;
using Registry = ConfigAssetRegistry;
using ConfigAssets = EngineTest;

// Gives every asset type a function of the same signature, so that READERS can hold them as plain
// pointers. The loaded asset is dropped, since the caller only asks whether reading it throws.
template <class Asset>
void ReadAs(const std::string& path) {
    Content::Load<Asset>(path);
}

/// How to read the files whose names start so. A new kind of config asset needs a row here.
const std::pair<std::string_view, void (*)(const std::string&)> READERS[] = {
    {"BannerSaleConfig/", ReadAs<XLQ::Entry::Sales::BannerSaleItemConfig>},
    {"CharacterStatConfig/", ReadAs<CharacterStatConfig>},
    {"DailyLoginRewardConfig", ReadAs<DailyLoginRewardConfig>},
    {"DailyQuestConfig", ReadAs<Quest::DailyQuestConfig>},
    {"DontDestroyObjectItem", ReadAs<DontDestroyObjectItem>},
    {"GameConfig", ReadAs<GameConfig>},
    {"GameLootConfig", ReadAs<XLQ::Gameplay::GameLootConfig>},
    {"GameplayConfig", ReadAs<GameplayConfig>},
    {"GameplayTemplates", ReadAs<XLQ::Gameplay::GameplayTemplates>},
    {"GearChestConfig", ReadAs<GearChestConfig>},
    {"GearItemCreator", ReadAs<GearItemCreator>},
    {"GearItemDatabase", ReadAs<GearItemDatabase>},
    {"HeroConfig/", ReadAs<HeroConfig>},
    {"HeroPropertyConfig/", ReadAs<HeroPropertyConfig>},
    {"ItemDatabase", ReadAs<ItemDatabase>},
    {"ItemShopConfig/", ReadAs<Shop::GroupItemShopConfig>},
    {"LoadingContentConfig", ReadAs<LoadingContentConfig>},
    {"PhysicsLayers", ReadAs<Node>},  // The engine's own tests read it as what it is.
    {"PropertyUpgradeConfig", ReadAs<PropertyUpgradeConfig>},
    {"PvpRankingConfig", ReadAs<XLQ::Online::PvpRankingConfig>},
    {"ShopItemConfig", ReadAs<Shop::ShopItemConfig>},
    {"ShopPacks/", ReadAs<Shop::ShopSlotItemConfig>},
    {"SkinConfig/SkinCharacterCollection", ReadAs<SkinCharacterCollection>},
    {"SortingLayers", ReadAs<std::vector<std::string>>},
    {"StoryMission", ReadAs<XLQ::Story::StoryMissison>},
    {"TowerConfig/FloorConfig/", ReadAs<XLQ::Combat::Tower::TowerLevelConfig>},
    {"TowerConfig", ReadAs<TowerConfig>},
    {"VideoRewardConfig", ReadAs<VideoRewardConfig>},
    {"WeaponConfig/WeaponCollection", ReadAs<WeaponCollection>},
    {"WeaponConfig/WeaponUpgradeResourceConfig", ReadAs<WeaponUpgradeResourceConfig>},
};

/// Calls `visit` for every `[kind, id, amount]` at or below `node`.
void ForEachStack(const Node& node, const std::function<void(const AssetStruct&, const Node&)>& visit) {
    // Only the values of a map are searched, not its keys. A scalar is neither map nor list and
    // ends the descent.
    if (node.IsMap()) {
        for (const auto& entry : node.Entries()) ForEachStack(entry.value, visit);
    } else if (node.IsList()) {
        const auto items = node.Items();
        // A list counts as a stack by its shape alone: three items, the first a scalar that names
        // an AssetType. So [Asset, 1, 500] is visited, but a list of three numbers or three maps
        // is not. IsScalar is asked first, so that Text is only read from a scalar.
        if (items.size() == 3 && items[0].IsScalar() && EnumNamed<AssetType>(items[0].Text()))
            visit(AssetStruct::FromContent(node), node);
        // The items are searched whether or not the list was a stack, so a list of stacks is
        // reached one level down.
        for (const Node& item : items) ForEachStack(item, visit);
    }
}

TEST_F(ConfigAssets, EveryFileLoadsAndNamesOnlyThingsThatExist) {
    const auto names = Content::List("config");
    // With an empty listing the loop below would check nothing and the test would pass.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const std::string path = "config/" + name;
        // The first row whose prefix fits wins, so a longer prefix has to stand above a shorter
        // one that it begins with. A name such as TowerConfig/FloorConfig/3 would be read as a
        // TowerConfig if that row came first.
        const auto reader = std::ranges::find_if(READERS, [&](const auto& row) { return name.starts_with(row.first); });
        // This has to stop the test, because the next line calls through the row that was found.
        ASSERT_NE(reader, std::end(READERS)) << path << " has no row in READERS";
        EXPECT_NO_THROW(reader->second(path));
        // The raw document is walked because a node knows its place in the file. Errors are taken
        // after each lookup, so that the message can point at the stack that caused them.
        ForEachStack(Content::Document(path), [&](const AssetStruct& stack, const Node& node) {
            Registry::ItemDatabase()->GetItemTemplate(stack);
            EXPECT_TRUE(TakeErrors().empty()) << node.Place() << " names something that the catalogue lacks";
        });
    }
    // A type without an entry of its own gets the default cover, so this checks the default's
    // picture as well.
    for (const auto& [name, type] : EnumNames(LoadingContentType{}))
        EXPECT_TRUE(Sprite::Find(Registry::LoadingContentConfig()->GetLoadingContent(type).texturePath)) << name;
}

TEST_F(ConfigAssets, AreSharedForOneRun) {
    Registry::GameplayConfig()->SetTowerLevel(7);
    EXPECT_EQ(Registry::GameplayConfig()->TowerLevel(), 7);
    // The addresses are compared: the property config has to be the very one inside the hero's
    // config, not a second copy.
    EXPECT_EQ(Registry::GetHeroPropertyConfig(1), &Registry::GetHeroConfig(1)->PropertyConfig());
    EXPECT_NE(Registry::GetHeroConfig(0), Registry::GetHeroConfig(1));
    // The 7 was set only on the shared object in memory, so after a restart the level reads 1
    // again.
    Restart();
    EXPECT_EQ(Registry::GameplayConfig()->TowerLevel(), 1);
}

// Both lookups give null, but only the first adds an error. The list is compared whole, so a
// second report or a change in the message's wording fails here.
TEST_F(ConfigAssets, AnUnknownHeroIsReportedOnce) {
    EXPECT_EQ(Registry::GetHeroConfig(5), nullptr);
    EXPECT_EQ(Registry::GetHeroConfig(5), nullptr);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Cannnot get hero property config id 5"});
}

// Collects the ids of all items, of those that can be got and of those that are spent, and wants
// the three sets equal. Equality works both ways: an item without a source fails, and so does a
// source that gives an id outside the catalogue.
TEST_F(ConfigAssets, EveryMaterialHasASourceAndAUse) {
    std::set<int> all, sources, uses;
    for (const auto& [id, item] : Registry::ItemDatabase()->ItemTypeDatabase()) all.insert(id);
    // Stacks of other kinds, such as currencies, are skipped, so prices and rewards can be passed
    // in unsorted.
    const auto add = [](std::set<int>& ids, const std::vector<AssetStruct>& stacks) {
        for (const auto& stack : stacks)
            if (stack.AssetType() == AssetType::Item) ids.insert(stack.AssetId());
    };

    // Only the clear rewards of floors 1 to 10 and the shop offers count as sources here; an item
    // that merely drops in story stages would fail.
    for (int floor = 1; floor <= 10; ++floor) add(sources, XLQ::Entry::Tower::TowerRewardConfig::GetClearReward(floor));
    for (const std::string& group : Content::List("config/ItemShopConfig"))
        for (const auto& offer : Content::Load<Shop::GroupItemShopConfig>("config/ItemShopConfig/" + group)->ListItem())
            add(sources, {offer.itemValue});
    EXPECT_EQ(sources, all);

    const auto& training = *Registry::PropertyUpgradeConfig();
    // The first training step stands for each property. The chaos material is added again on each
    // turn, which the set absorbs.
    for (const auto property : ALL_BASE_STAT_PROPERTIES)
        add(uses, {training.GetMaterialNeed(property, 0, 5), training.GetChaosMaterialNeed(0, 5)});
    add(uses, Registry::WeaponUpgradeResourceConfig()->GetUpgradeMatterial(0, 0));
    add(uses, Registry::WeaponUpgradeResourceConfig()->GetUpStarMatterial(0));
    const auto& chests = *Registry::GearChestConfig();
    add(uses, {chests.BronzeChestPrice(), chests.SpecialChestOnePrice(true), Registry::TowerConfig()->ClearTicket()});
    EXPECT_EQ(uses, all);
}

TEST_F(ConfigAssets, EveryTierHasGearForEachSlotAndChestRatesAddUp) {
    for (const auto& [name, tier] : EnumNames(GearTier{})) {
        std::set<GearType> slots;
        // The draws are random, and the set keeps one of each slot seen. Its size comes out right
        // only if a hundred draws hit every slot, so a slot made very rare could fail this now and
        // then.
        for (int draw = 0; draw < 100; ++draw)
            slots.insert(Registry::GearItemCreator()->CreateRandomGearItemByTier(tier, 1)->GetGearType());
        EXPECT_EQ(slots.size(), ALL_GEAR_TYPES.size()) << name;
        EXPECT_TRUE(Registry::ItemDatabase()->GetGearItemBg(tier)) << name;
    }
    const auto& chests = *Registry::GearChestConfig();
    // The rates are percentages. The float comparison leaves room for the rounding of the sum, but
    // not for a rate that is really off.
    for (const auto& rates : {chests.FreeChestTierRates(), chests.SpecialChestTierRates()}) {
        float sum = 0;
        for (const auto& row : rates) sum += row.rate;
        EXPECT_FLOAT_EQ(sum, 100);
    }
}

TEST_F(ConfigAssets, EveryPropertyOfEveryHeroIsWorthRaising) {
    for (const int heroId : ALL_HERO_IDS) {
        const auto gained = [&](BaseStatProperty property) {
            const auto& curves = HeroConfig::Of(heroId).PropertyConfig();
            // Over the fifty levels that a hero's properties climb by the shrine's middle stages.
            return curves.GetPropertyStatLevel(property, 50, 50) - curves.GetPropertyStatLevel(property, 0, 5);
        };
        EXPECT_GT(gained(BaseStatProperty::Defense) * HeroPropertyConfig::DefMul, 0.5)
            << "half as much endurance again";
        // A gain of 42,000 comes to 6 here and passes, while 35,000 comes to exactly 5 and fails,
        // since the bound itself isn't enough.
        EXPECT_GT(gained(BaseStatProperty::CritRate) / 7000, 5) << "five more critical hits in a hundred";
        EXPECT_GT(gained(BaseStatProperty::CritDamage) / 330'000, 0.5) << "half a hit more in each critical hit";
    }
}

TEST_F(ConfigAssets, EveryCostumeAndWeaponOfAHeroMakesALoadout) {
    for (const int heroId : ALL_HERO_IDS) {
        // This is a copy, so the costumes tried on below don't reach the player's record.
        auto set = DataManager::Instance().GetPlayerHeroAttributeSet(heroId);
        // Measured before any costume is changed. Each costume then replaces the last, so all are
        // compared with this same figure: the default must not exceed it, and every other must.
        const int plainPower = DataManager::CalculateCpFromAttributeSet(set);
        for (const auto& costume : Registry::CostumeCharacterCollection()->GetHeroCostumeCollection(heroId)) {
            set.costumeId = costume.CostumeId();
            EXPECT_EQ(DataManager::CalculateCpFromAttributeSet(set) > plainPower, !costume.IsDefaultCostume());
        }
        // The weapons aren't put into the loadout; each only has to change its picture between
        // three stars and four.
        for (const WeaponType type : HeroConfig::Of(heroId).UsableWeaponTypes()) {
            const auto& weapon = Registry::WeaponCollection()->GetWeaponConfig(type, 0);
            EXPECT_NE(weapon.GetAvatarByStar(3), weapon.GetAvatarByStar(4)) << weapon.WeaponName();
        }
    }
}

}  // namespace
