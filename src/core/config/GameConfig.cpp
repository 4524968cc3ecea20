/*
 * Reads the general rules of play from content and derives from them the lives of a mode and the
 * price of a revival.
 */
#include "core/config/GameConfig.h"

#include "engine/content/Fields.h"

void GameConfig::Describe(Engine::Fields& fields) {
    fields("isEnableTestTool", isEnableTestTool);
    fields("baseRevivalGoldCost", baseRevivalGoldCost)("baseRevivalGemCost", baseRevivalGemCost);
    fields("maxRevivalCount", maxRevivalCount)("maxRevivalByVideo", maxRevivalByVideo);
    fields("storyLifeCount", storyLifeCount)("towerLifeCount", towerLifeCount);
    fields("initResources", initResources);
}

int GameConfig::GetLifeCountByMode(GameMode mode) const {
    switch (mode) {
        case GameMode::Story:
        case GameMode::TestScene:
        case GameMode::LevelDesign:
        case GameMode::None:
        case GameMode::TryWeapon:
            return storyLifeCount;
        case GameMode::Tower:
            return towerLifeCount;
        // `PVP` has no case of its own, so it ends here with 0.
        default:
            return 0;
    }
}

XLQ::Data::AssetStruct GameConfig::RevivalCost(int used) const {
    // The factor follows `used`: 0 and 1 give the gold base times 1 and 2, then 2 and 3 give the
    // gem base times 2 and 3.
    return used <= 1 ? baseRevivalGoldCost.Times(used + 1) : baseRevivalGemCost.Times(used);
}
