#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "StageFixture.h"
#include "core/config/GameConfig.h"
#include "data/story/MissionTarget.h"
#include "enemies/unit/EnemyComponentManager.h"
#include "engine/content/Content.h"
#include "engine/content/Node.h"
#include "engine/scene/Scenes.h"
#include "stage/level/LevelFile.h"
#include "stage/level/LevelGrid.h"
#include "stage/pieces/AmbushZone.h"
#include "stage/pieces/CheckPoint.h"
#include "stage/pieces/SegmentObject.h"

using namespace Engine;
using XLQ::Gameplay::CheckPoint;
using XLQ::Gameplay::GameplayController;
using XLQ::Gameplay::GameplayManager;
using XLQ::Gameplay::LevelFile;
using XLQ::Segment::SegmentObject;
using XLQ::Segment::SegmentObjectType;
using XLQ::Story::TargetType;

namespace {

using CampaignLevels = StageTest;

constexpr int STAGES = 12;
/// The hero's running speed, in units a second: no run can cross a level faster than this.
constexpr float RUN_SPEED = 6;

int Count(SegmentObjectType type) {
    const auto items = Scenes::FindComponents<SegmentObject>();
    return int(std::ranges::count_if(items, [type](const auto& item) { return item->Type() == type; }));
}

struct Stage {
    int chapter, stage;
};

std::string LevelName(Stage at) {
    return fmt::format("{}-{:02}", at.chapter, at.stage);
}

/// All of the first chapter, and the stages of the later chapters that have been made so far.
std::vector<Stage> Stages() {
    std::vector<Stage> stages;
    for (int chapter = 1; chapter <= 4; ++chapter)
        for (int stage = 1; stage <= STAGES; ++stage)
            if (chapter == 1 || Content::Exists(fmt::format("{}{}", LevelFile::FOLDER, LevelName({chapter, stage}))))
                stages.push_back({chapter, stage});
    return stages;
}

// Each story stage is played through its shrines, and holds what its targets ask for.
TEST_F(CampaignLevels, EachStageHasItsShrinesInOrderAndWhatItsTargetsAskFor) {
    for (const Stage at : Stages()) {
        Config().SetChapterId(at.chapter);
        Config().SetMissionId(at.stage);
        StartStage(GameMode::Story);
        const std::string what = "stage " + LevelName(at);

        std::vector<int> indices;
        Vec2 goal{};
        for (const auto& checkPoint : Scenes::FindComponents<CheckPoint>()) {
            indices.push_back(checkPoint->Index());
            if (checkPoint->Index() == 0) {
                EXPECT_LT(length(checkPoint->GetTransform().Position()), 0.01f) << what << ": the first is the start";
            }
        }
        std::ranges::sort(indices);
        ASSERT_GE(indices.size(), 3u) << what;
        for (int i = 0; i < int(indices.size()); ++i) EXPECT_EQ(indices[i], i) << what << ": numbered without gaps";
        EXPECT_EQ(GameplayController::CheckPointCount(), int(indices.size())) << what;
        for (const auto& checkPoint : Scenes::FindComponents<CheckPoint>())
            if (checkPoint->Index() == indices.back()) goal = checkPoint->GetTransform().Position();

        // 1-1 forces no fight.
        // The foes that wait, and those that the ambushes will send.
        int foes = int(Scenes::FindComponents<XLQ::Enemies::EnemyComponentManager>().size());
        for (const auto& ambush : Scenes::FindComponents<XLQ::Gameplay::AmbushZone>())
            foes += int(ambush->Wave().Enemies().size());
        if (at.chapter == 1 && at.stage == 1) {
            EXPECT_EQ(foes, 0) << what;
        }
        const auto& targets = GameplayManager::Instance()->Model().MissionTargets();
        ASSERT_EQ(targets.size(), 3u) << what;
        for (const auto& target : targets) {
            const int held = target.Type() == TargetType::Kills   ? foes
                             : target.Type() == TargetType::Token ? Count(SegmentObjectType::MissionToken)
                             : target.Type() == TargetType::Soul  ? Count(SegmentObjectType::MissionSoul)
                                                                  : target.Target();
            EXPECT_GE(held, target.Target()) << what << ": the level holds too few for a target";
            // A time that running straight to the last shrine could not beat is no target.
            if (target.Type() == TargetType::Time) {
                EXPECT_GE(float(target.Target()), 1.5f * std::abs(goal.x) / RUN_SPEED) << what << ": too short a time";
            }
            if (target.Type() == TargetType::LifeUsed) {
                EXPECT_LT(target.Target(), ConfigAssetRegistry::GameConfig()->GetLifeCountByMode(GameMode::Story))
                    << what;
            }
        }
        std::vector<TargetType> types;
        for (const auto& target : targets) types.push_back(target.Type());
        std::ranges::sort(types);
        EXPECT_EQ(std::ranges::adjacent_find(types), types.end()) << what << ": three targets of different kinds";
        Restart();
    }
}

// A piece set in a cell of ground could never be reached, or would stand inside the ground it was meant to be on.
TEST_F(CampaignLevels, NoPieceIsBuriedInTheGround) {
    for (const Stage at : Stages()) {
        const auto level = LevelFile::Load(LevelName(at));
        const auto& ground = level->Grid().Ground();
        for (const auto& entry : level->Pieces().Entries()) {
            const auto* position = entry.value.Find("position");
            if (!position || position->Items().size() < 2) continue;
            const int x = int(std::floor(position->Items()[0].Number()));
            const int y = int(std::floor(position->Items()[1].Number()));
            EXPECT_FALSE(x >= 0 && x < ground.Width() && y >= 0 && y < ground.Height() && ground.IsSolid(x, y))
                << LevelName(at) << ": " << entry.key.Text() << " stands in the ground at cell " << x << ", " << y;
        }
    }
}

}  // namespace
