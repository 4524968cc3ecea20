#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "data/DataManager.h"
#include "data/enemies/CharacterStatConfig.h"
#include "data/heroes/PropertyUpgradeConfig.h"
#include "data/stats/PropertyStatUtils.h"
#include "data/story/StoryMissison.h"
#include "data/weapons/WeaponUpgradeResourceConfig.h"
#include "engine/content/Content.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Node.h"
#include "stage/GameplayManager.h"
#include "stage/loot/GameLootConfig.h"
#include "support/EngineTest.h"

namespace {

using Balance = EngineTest;
using XLQ::Data::AssetStruct;

/// One stage's expected loadout, as tests/routes/loadouts.yaml gives it.
struct Expected {
    std::string stage;
    int chapter = 0, number = 0;
    XLQ::HeroAttributeSet loadout;
};

std::vector<Expected> ReadLoadouts() {
    const std::string path = LANTERNFALL_ROUTES "/loadouts.yaml";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const auto root = Engine::Node::Parse(text.str(), path);
    std::vector<Expected> stages;
    for (const auto& entry : root.Entries()) {
        Expected expected;
        expected.stage = entry.key.Text();
        std::sscanf(expected.stage.c_str(), "%d-%d", &expected.chapter, &expected.number);
        auto& set = expected.loadout;
        set.heroId = int(entry.value.At("hero").Integer());
        const auto properties = entry.value.At("properties").Items();
        for (int property = 0; property < int(properties.size()); ++property)
            set.baseStatsLevel.push_back({BaseStatProperty(property), int(properties[property].Integer())});
        const auto weapon = entry.value.At("weapon").Items();
        const auto type = Engine::EnumNamed<WeaponType>(weapon[0].Text());
        set.defaultWeaponType = type.value_or(WeaponType::Sword);
        set.listEquipedWeapon.push_back({set.defaultWeaponType, 0, int(weapon[1].Integer()), int(weapon[2].Integer())});
        stages.push_back(std::move(expected));
    }
    return stages;
}

/// The highest level that the stage's foes come at, as the stage's enemy level gives it before its chance.
int TopEnemyLevel(int chapter, int stage) {
    return XLQ::Gameplay::GameplayManager::TopStoryEnemyLevel(chapter, stage);
}

float AfterDefence(float damage, float def) {
    return XLQ::Utilities::PropertyStatUtils::CalculateDamageTaken(damage, def, 0, 0).value;
}

/// A kind of foe on foot, and the most its blows multiply its attack by.
struct Foe {
    const char* record;
    float strongestBlow;
    float mostHits;  ///< Of the loadout's plain blows to fell it.
    float mostOfHealth;
};

// With the loadout a player is expected to hold at each stage, a foe on foot falls to about one combo of four blows
// (a brute, who shields himself, to two), and no blow of one takes more than a quarter of the hero's health.
TEST_F(Balance, EachStageFoesFallToAboutOneComboAndHitFairly) {
    const Foe foes[] = {{"Ronin", 1, 5.5f, 0.25f},     {"Wolf", 2, 5.5f, 0.25f}, {"Thrower", 1, 9, 0.25f},
                        {"SpearThrower", 1, 6, 0.25f}, {"Mage", 1, 5.5f, 0.25f}, {"Sniper", 1, 5.5f, 0.25f}};
    const auto stages = ReadLoadouts();
    for (int chapter = 1; chapter <= 4; ++chapter)
        for (int number = 1; number <= GameConfig::STAGE_PER_CHAPTER; ++number)
            EXPECT_TRUE(std::ranges::any_of(
                stages, [&](const Expected& row) { return row.stage == fmt::format("{}-{:02}", chapter, number); }))
                << "no loadout for " << chapter << "-" << number;
    for (const auto& [stage, chapter, number, loadout] : stages) {
        const auto hero = XLQ::Data::DataManager::CalculateStatsFromHeroAttributeSet(loadout);
        const int level = TopEnemyLevel(chapter, number);
        for (const auto& foe : foes) {
            const auto record =
                Engine::Content::Load<CharacterStatConfig>(fmt::format("config/CharacterStatConfig/{}", foe.record));
            const auto stats = record->GetStatsOnLevel(level);
            const float hits = stats.hp / AfterDefence(hero.atk, stats.def);
            EXPECT_LE(hits, foe.mostHits) << stage << ": " << foe.record << " takes too many blows";
            EXPECT_GE(hits, 2.0f) << stage << ": " << foe.record << " falls to a single blow";
            const float blow = AfterDefence(stats.atk * foe.strongestBlow, hero.def) / hero.hp;
            EXPECT_LE(blow, foe.mostOfHealth) << stage << ": " << foe.record << " hits too hard";
        }
    }
}

// Each chapter's mini-boss and boss, and each boss that the shrine's top may bring back, take a minute or two of
// blows at about one landed blow a second, and their heaviest blow (the captain's dash, the oni's crush; the
// king's and the warlord's blows are all plain ones) leaves a hero who took it with more than half his health.
// The warlord's five cinders leave from one point, so a hero caught inside him takes all five at once: even that
// must leave him standing. The shrine's top brings back the oni; the king and the warlord come back at its level
// only on the tower's high floors, where they need not be feared as much.
TEST_F(Balance, EachChaptersBossesTakeOneToTwoMinutesAndForgiveAMistake) {
    const struct {
        const char* stage;
        const char* record;
        float strongestBlow;
        float blowsAtOnce = 1;
        bool metThere = true;
    } bosses[] = {{"1-06", "MiniBoss", 4},       {"1-12", "Boss1", 5},    {"2-06", "MiniBoss", 4},
                  {"2-12", "Boss2", 1},          {"3-06", "MiniBoss", 4}, {"3-12", "Boss3", 1, 5},
                  {"4-06", "MiniBoss", 4},       {"4-12", "Boss1", 5},    {"4-12", "Boss2", 1, 1, false},
                  {"4-12", "Boss3", 1, 5, false}};
    const auto stages = ReadLoadouts();
    for (const auto& [stage, recordName, strongestBlow, blowsAtOnce, metThere] : bosses) {
        const auto expected = std::ranges::find(stages, std::string(stage), &Expected::stage);
        ASSERT_NE(expected, stages.end()) << stage;
        const auto hero = XLQ::Data::DataManager::CalculateStatsFromHeroAttributeSet(expected->loadout);
        const auto record =
            Engine::Content::Load<CharacterStatConfig>(fmt::format("config/CharacterStatConfig/{}", recordName));
        const auto stats = record->GetStatsOnLevel(TopEnemyLevel(expected->chapter, expected->number));
        const float blows = stats.hp / AfterDefence(hero.atk, stats.def);
        EXPECT_GE(blows, 60.0f) << stage << " " << recordName;
        EXPECT_LE(blows, 120.0f) << stage << " " << recordName;
        const float heaviest = AfterDefence(stats.atk * strongestBlow, hero.def) / hero.hp;
        EXPECT_LE(heaviest, 0.45f) << stage << " " << recordName;
        if (metThere) {
            EXPECT_GE(heaviest, 0.15f) << stage << " " << recordName << " should still be feared";
        }
        const float atOnce = AfterDefence(stats.atk * strongestBlow, hero.def) * blowsAtOnce / hero.hp;
        EXPECT_LE(atOnce, 0.9f) << stage << " " << recordName << ": everything at once takes " << atOnce;
    }
}

/// Amounts of assets and items, by kind and id.
using Stock = std::map<std::pair<int, int>, double>;

void Add(Stock& stock, const AssetStruct& asset, double times = 1) {
    stock[{int(asset.AssetType()), asset.AssetId()}] += asset.Value() * times;
}

/// What the property and weapon pages charge to take a hero from one loadout to another: each level bought under
/// the cap that it needs, each raise of the cap once all six stand at it, and the weapon's levels and stars, a star
/// starting its levels again from 0.
Stock CostBetween(const XLQ::HeroAttributeSet& from, const XLQ::HeroAttributeSet& to) {
    const auto& prices = *ConfigAssetRegistry::PropertyUpgradeConfig();
    Stock cost;
    int highest = 0;
    for (std::size_t index = 0; index < to.baseStatsLevel.size(); ++index) {
        const auto property = to.baseStatsLevel[index].baseStatProperty;
        for (int level = from.baseStatsLevel[index].level; level < to.baseStatsLevel[index].level; ++level) {
            const int cap = XLQ::Utilities::PropertyStatUtils::GetMaxPropertyLevelAtLevel(level + 1);
            Add(cost, prices.GetAssetUpgradeRequire(property, level, level + 1));
            Add(cost, prices.GetChaosMaterialNeed(level, cap));
            Add(cost, prices.GetMaterialNeed(property, level, cap));
        }
        highest = std::max(highest, to.baseStatsLevel[index].level);
    }
    int reached = 1;
    for (const auto& [property, level] : from.baseStatsLevel) reached = std::max(reached, level);
    for (int cap = XLQ::Utilities::PropertyStatUtils::GetMaxPropertyLevelAtLevel(reached); cap < highest; cap += 5)
        Add(cost, prices.GetAssetRaiseMaxLevelRequire(cap));

    const auto& smith = *ConfigAssetRegistry::WeaponUpgradeResourceConfig();
    const auto& [type, id, star, level] = from.listEquipedWeapon.front();
    const auto& wanted = to.listEquipedWeapon.front();
    const auto levelsAt = [&](int atStar, int first, int last) {
        for (int step = first; step < last; ++step) {
            Add(cost, smith.GetLevelUpPrice(atStar, step));
            for (const auto& material : smith.GetUpgradeMatterial(step, atStar)) Add(cost, material);
        }
    };
    if (wanted.weaponStar == star) {
        levelsAt(star, level, wanted.weaponLevel);
    } else {
        for (int step = star; step < wanted.weaponStar; ++step) {
            Add(cost, smith.GetUpgradeStarPrice(step));
            for (const auto& material : smith.GetUpStarMatterial(step)) Add(cost, material);
        }
        levelsAt(wanted.weaponStar, 0, wanted.weaponLevel);
    }
    return cost;
}

/// What a chapter gives a player who plays each of its stages twice: its four star rewards, and the drops of about
/// six rolls a play of each stage's table (the rolls that find no row give gear, which the loadouts leave out).
Stock ChapterIncome(int chapter) {
    constexpr double PLAYS = 2, DROPS_PER_PLAY = 6;
    Stock income;
    const auto& missions = *ConfigAssetRegistry::StoryMission();
    using Milestones = XLQ::Story::StoryMissison;
    for (const int stars : {Milestones::STAR_REWARD_MILESTONE_1, Milestones::STAR_REWARD_MILESTONE_2,
                            Milestones::STAR_REWARD_MILESTONE_3, Milestones::STAR_REWARD_MILESTONE_4})
        for (const auto& reward : missions.GetListRewardAtStar(chapter, stars))
            if (reward.AssetType() != AssetType::Gear) Add(income, reward);
    for (int stage = 1; stage <= GameConfig::STAGE_PER_CHAPTER; ++stage) {
        const auto table = ConfigAssetRegistry::GameLootConfig()->GetStoryLootData(chapter, stage);
        for (const auto& row : table.LootItems())
            if (row.AssetStruct())
                income[{int(row.AssetStruct()->AssetType()), row.AssetStruct()->AssetId()}] +=
                    PLAYS * DROPS_PER_PLAY * row.DropRate() / 100 * row.BaseValue();
    }
    return income;
}

// From the caves on, what the chapters give pays for what their loadouts expect a player to have trained: every
// material, gold and gem that the properties and the weapon take between the end of the hills and the start of the
// next chapter (the last one's own end), counted over the chapters so far. Left-overs of the hills are not counted.
TEST_F(Balance, EachChaptersRewardsPayForTheTrainingThatItsLoadoutsExpect) {
    const auto stages = ReadLoadouts();
    const auto row = [&](const std::string& name) {
        const auto found = std::ranges::find(stages, name, &Expected::stage);
        EXPECT_NE(found, stages.end()) << name;
        return found->loadout;
    };
    Stock income;
    for (int chapter = 2; chapter <= 4; ++chapter) {
        for (const auto& [key, amount] : ChapterIncome(chapter)) income[key] += amount;
        const std::string until = chapter == 4 ? "4-12" : fmt::format("{}-01", chapter + 1);
        for (const auto& [key, needed] : CostBetween(row("1-12"), row(until))) {
            const auto& [kind, id] = key;
            EXPECT_GE(income[key], needed) << "by " << until << ", kind " << kind << " id " << id << ": "
                                           << int(income[key]) << " given, " << int(needed) << " spent";
        }
    }
}

bool HasStorySource(const AssetStruct& material) {
    const auto& loot = *ConfigAssetRegistry::GameLootConfig();
    for (int stage = 1; stage <= GameConfig::STAGE_PER_CHAPTER; ++stage) {
        // The table comes by value: hold it, for its rows live in it.
        const auto table = loot.GetStoryLootData(1, stage);
        for (const auto& row : table.LootItems())
            if (row.AssetStruct() && row.DropRate() > 0 && row.AssetStruct()->AssetType() == material.AssetType() &&
                row.AssetStruct()->AssetId() == material.AssetId())
                return true;
    }
    return false;
}

// Whatever a property or a weapon level takes, the hills' stages drop now and then, so that no upgrade stops for
// good once the starting stock is spent.
TEST_F(Balance, EveryMaterialThatAnUpgradeNeedsDropsInTheHills) {
    const auto& properties = *ConfigAssetRegistry::PropertyUpgradeConfig();
    std::vector<AssetStruct> needed = {properties.GetChaosMaterialNeed(0, 5)};
    for (int property = 0; property < 6; ++property)
        needed.push_back(properties.GetMaterialNeed(BaseStatProperty(property), 0, 5));
    for (const auto& material : ConfigAssetRegistry::WeaponUpgradeResourceConfig()->GetUpgradeMatterial(0, 0))
        needed.push_back(material);
    for (const auto& material : ConfigAssetRegistry::WeaponUpgradeResourceConfig()->GetUpStarMatterial(0))
        needed.push_back(material);
    for (const auto& material : needed)
        EXPECT_TRUE(HasStorySource(material)) << "item " << material.AssetId() << " drops nowhere in the hills";
}

}  // namespace
