#pragma once

#include <vector>

#include "core/config/GameMode.h"
#include "data/resources/AssetStruct.h"

namespace Engine {
class Fields;
}

/// The rules that hold in every stage, and what a new player starts with.
class GameConfig {
public:
    static constexpr int STAGE_PER_CHAPTER = 12;
    static constexpr int QUEST_PER_STAGE = 3;
    static constexpr int MAX_STAR_PER_STAGE = 3;
    static constexpr int MIN_STAGE_ID = 1;
    static constexpr int MIN_CHAPTER_ID = 1;
    static constexpr int MAX_STAGE_PER_CHAPTER = 12;
    static constexpr int MAX_LEVEL = 100;
    static constexpr int MAX_ITEM_INVENTORY = 60;
    static constexpr int MAX_GEAR_INVENTORY = 60;

    void Describe(Engine::Fields& fields);

    /// The developer switch, which opens every stage and shows the cheat panel.
    bool IsEnableTestTool() const { return isEnableTestTool; }
    const std::vector<XLQ::Data::AssetStruct>& InitResources() const { return initResources; }

    int GetLifeCountByMode(GameMode mode) const;
    /// How many revivals one stage offers in all, and how many of those a video may pay for.
    int MaxRevivalCount() const { return maxRevivalCount; }
    int MaxRevivalByVideo() const { return maxRevivalByVideo; }
    /// The price of the next revival after `used` in this stage: gold for the first two, then gems.
    XLQ::Data::AssetStruct RevivalCost(int used) const;

private:
    bool isEnableTestTool = false;
    XLQ::Data::AssetStruct baseRevivalGoldCost;
    XLQ::Data::AssetStruct baseRevivalGemCost;
    int maxRevivalCount = 3;
    int maxRevivalByVideo = 1;
    int storyLifeCount = 3;
    int towerLifeCount = 1;
    std::vector<XLQ::Data::AssetStruct> initResources;
};
