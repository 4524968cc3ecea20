/*
 * Works out from the chosen mode, mission and floor which scene to load and which tower design to
 * use. `gameMode` decides which of the other fields matter for the scene. Stepping through
 * missions changes `missionId` in place and then asks the story data whether that stage is open.
 * Tower designs are kept outside this object, in a system shared by the whole run.
 */
#include "core/config/GameplayConfig.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/config/GameScenes.h"
#include "data/DataManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/scene/System.h"
#include "stage/tower/TowerLevelDesignCreator.h"

namespace {

constexpr int STAND_IN_PROPERTY_LEVEL = 200;

/// The floor designs met in this run, by floor.
struct TowerLevelConfigs final : Engine::System {
    std::map<int, std::shared_ptr<const XLQ::Combat::Tower::TowerLevelConfig>> byFloor;
};

}  // namespace

void GameplayConfig::Describe(Engine::Fields& fields) {
    fields("gameMode", gameMode)("chapterId", chapterId)("missionId", missionId)("towerLevel", towerLevel);
}

std::string GameplayConfig::GetLevel() const {
    switch (gameMode) {
        case ::GameMode::Story:
            return GameScenes::GetCampaignLevel(chapterId, missionId);
        case ::GameMode::Tower:
        case ::GameMode::TryWeapon:
        case ::GameMode::PVP:
            return std::string(GameScenes::TOWER);
        case ::GameMode::TestScene:
            return std::string(GameScenes::TEST_SCENE);
        case ::GameMode::LevelDesign:
            return std::string(GameScenes::LEVEL_DESIGN);
        // `None` ends up here, as it has no scene to name.
        default:
            throw std::invalid_argument(fmt::format("{0} not set", Engine::NameOf(gameMode)));
    }
}

std::shared_ptr<const XLQ::Combat::Tower::TowerLevelConfig> GameplayConfig::GetTowerLevelConfig() const {
    using XLQ::Combat::Tower::TowerLevelConfig;
    // This refers to the map's own slot, so the assignments below also store the design. Later
    // calls for the floor then return the same object, which matters for random designs: without
    // the slot, each call would create another one.
    auto& design = Engine::GetSystem<TowerLevelConfigs>().byFloor[towerLevel];
    if (design) return design;
    const std::string stored = fmt::format("{}{}{}", ConfigAssetRegistry::FOLDER, TOWER_CONFIG_PATH, towerLevel);
    // A design stored for the floor takes precedence; a random one is created only where there is
    // none.
    if (Engine::Content::Exists(stored))
        design = Engine::Content::Load<TowerLevelConfig>(stored);
    else
        design = XLQ::Combat::Tower::TowerLevelDesignCreator::CreateRandomTowerLevelConfig(towerLevel);
    return design;
}

bool GameplayConfig::NextLevelInChapter() {
    // At stage 12 the id stays put and the answer is about stage 12 again. Otherwise the step is
    // kept even when the result is false.
    if (missionId < GameConfig::MAX_STAGE_PER_CHAPTER) ++missionId;
    return IsMissionAvailable();
}

bool GameplayConfig::LastLevelInChapter() {
    // The lower end works the same way: at stage 1 the id does not move.
    if (missionId > GameConfig::MIN_STAGE_ID) --missionId;
    return IsMissionAvailable();
}

bool GameplayConfig::IsMissionAvailable() const {
    return XLQ::Data::DataManager::Instance().StoryDataManager().IsStageAvailable(chapterId, missionId);
}

void GameplayConfig::ValidatePVPInput() {
    ValidateHeroAttributeSet(playerHeroAttributeSet);
    ValidateHeroAttributeSet(opponentHeroAttributeSet);
}

void GameplayConfig::ValidateHeroAttributeSet(XLQ::HeroAttributeSet& set) {
    // Only a wholly empty set is filled, with level 200 for each base property. A set with even
    // one entry is left as it is.
    if (!set.baseStatsLevel.empty()) return;
    for (const auto property : ALL_BASE_STAT_PROPERTIES)
        set.baseStatsLevel.push_back({property, STAND_IN_PROPERTY_LEVEL});
}
