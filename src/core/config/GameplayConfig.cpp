#include "core/config/GameplayConfig.h"

#include <fmt/core.h>

#include <stdexcept>

#include "core/config/GameConfig.h"
#include "core/config/GameScenes.h"
#include "data/DataManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/Fields.h"

namespace {

constexpr int STAND_IN_PROPERTY_LEVEL = 200;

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
        default:
            throw std::invalid_argument(fmt::format("{0} not set", Engine::NameOf(gameMode)));
    }
}

bool GameplayConfig::NextLevelInChapter() {
    if (missionId < GameConfig::MAX_STAGE_PER_CHAPTER) ++missionId;
    return IsMissionAvailable();
}

bool GameplayConfig::LastLevelInChapter() {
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
    if (!set.baseStatsLevel.empty()) return;
    for (const auto property : ALL_BASE_STAT_PROPERTIES)
        set.baseStatsLevel.push_back({property, STAND_IN_PROPERTY_LEVEL});
}
