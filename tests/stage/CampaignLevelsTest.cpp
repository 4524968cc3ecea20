#include <algorithm>

#include "StageFixture.h"
#include "data/story/MissionTarget.h"
#include "enemies/unit/EnemyComponentManager.h"
#include "engine/scene/Scenes.h"
#include "stage/pieces/CheckPoint.h"
#include "stage/pieces/SegmentObject.h"

using namespace Engine;
using XLQ::Gameplay::CheckPoint;
using XLQ::Gameplay::GameplayController;
using XLQ::Gameplay::GameplayManager;
using XLQ::Segment::SegmentObject;
using XLQ::Segment::SegmentObjectType;
using XLQ::Story::TargetType;

namespace {

using CampaignLevels = StageTest;

int Count(SegmentObjectType type) {
    const auto items = Scenes::FindComponents<SegmentObject>();
    return int(std::ranges::count_if(items, [type](const auto& item) { return item->Type() == type; }));
}

// Each stage of the chapter is played through its shrines, and holds what its targets ask for.
TEST_F(CampaignLevels, EachStageHasItsShrinesInOrderAndWhatItsTargetsAskFor) {
    const struct {
        int stage;
        int maxFoes;  ///< 1-1 forces no fight.
    } cases[] = {{1, 0}, {2, 99}, {3, 99}, {4, 99}, {5, 99}, {6, 99}};
    for (const auto& [stage, maxFoes] : cases) {
        Config().SetChapterId(1);
        Config().SetMissionId(stage);
        StartStage(GameMode::Story);
        const std::string what = "stage 1-" + std::to_string(stage);

        std::vector<int> indices;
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

        const int foes = int(Scenes::FindComponents<XLQ::Enemies::EnemyComponentManager>().size());
        EXPECT_LE(foes, maxFoes) << what;
        const auto& targets = GameplayManager::Instance()->Model().MissionTargets();
        ASSERT_EQ(targets.size(), 3u) << what;
        for (const auto& target : targets) {
            const int held = target.Type() == TargetType::Kills   ? foes
                             : target.Type() == TargetType::Token ? Count(SegmentObjectType::MissionToken)
                             : target.Type() == TargetType::Soul  ? Count(SegmentObjectType::MissionSoul)
                                                                  : target.Target();
            EXPECT_GE(held, target.Target()) << what << ": the level holds too few for a target";
        }
        Restart();
    }
}

}  // namespace
