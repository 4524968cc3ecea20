/*
 * Follows a stage's boss from the hero's arrival to the opening of the gate behind him. The
 * fixture puts a boss arena and a captain into a story level and starts it. The test moves the
 * hero onto the boss's ground to bring up the health bar, then kills the captain and looks at the
 * gate's detector. The captain must be registered as the stage's boss from the start, because the
 * bar takes its name and portrait from him.
 */
#include "StageFixture.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterComponenManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "hero/HeroComponentManager.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;

namespace {

/// A flat story level: the hero enters at the origin, the boss's ground starts 5 units on, and the gate captain,
/// named the stage's boss, keeps it before a gate 24 units further and a goal behind it.
constexpr std::string_view YARD = R"(
Floor: {layer: HardBlock, position: [-30, -1], TerrainCollider: {rows: ["######################################################################"]}}
Yard: {extends: Stage/Pieces/BossArena, position: [5, 0]}
Captain: {extends: Enemies/Captain, position: [18, 0], yaw: 180, EnemySkillManager: {delaySelectSkill: 1000}, StageBoss: {bossName: "The Gate Captain", bossAvatar: hud/bosses/captain}}
)";

class BossArena : public StageTest {
protected:
    BossArena() {
        // Written before StartStage, so that the stage begins with the yard and the captain
        // already in it.
        WriteContent("scenes/Campaign/Chapter1/Level1", YARD);
        Config().SetChapterId(1);
        Config().SetMissionId(1);
        Data::DataManager::Instance().StoryDataManager().RecordStagePoint(1, 1, 1);
        StartStage(GameMode::Story);
    }
    static Ref<SceneObject> Bar() { return GameplayManager::Instance()->Owner().Find("Hud/BossBar"); }
    // The detector is what lets the gate notice the hero, so whether this object is active stands
    // for whether the way is open.
    static Ref<SceneObject> GateWay() { return Scenes::Find("Yard")->Find("Gate/Detecter"); }
};

TEST_F(BossArena, TheBossPointBringsTheMiniBossesBarAndItsFallOpensTheGate) {
    const auto captain = Scenes::Find("Captain")->GetComponent<Combat::CharacterComponenManager>();
    ASSERT_EQ(Controller().StageBoss(), captain);
    EXPECT_FALSE(Bar()->IsActive());
    // Asks for the object's own switch, not the state inherited from its parents, so an inactive
    // parent cannot make this pass.
    EXPECT_FALSE(GateWay()->IsActiveSelf()) << "the gate ignores the hero while the captain stands";

    // The boss's ground starts at 5, well short of the captain at 18, so the bar comes from
    // arriving there and not from a fight.
    GameplayController::hero->Transform().SetPosition({5, 0});
    RunFor(1.5f);
    ASSERT_TRUE(Bar()->IsActive());
    EXPECT_EQ(Bar()->Find("Name")->GetComponent<UiText>()->Text(), "The Gate Captain");
    const auto face = Bar()->Find("Portrait/Face")->GetComponent<UiImage>();
    EXPECT_EQ(face->GetSprite().Name(), "hud/bosses/captain");
    EXPECT_EQ(face->GetColor().a, 1) << "the portrait shows its face";

    // The hero goes back to the entrance before the kill, which shows that the death alone opens
    // the gate, wherever the hero is.
    GameplayController::hero->Transform().SetPosition({0, 0});
    captain->StatManager().GetDamaged({.value = Combat::Damage::oneHit});
    RunFor(0.5f);
    EXPECT_TRUE(GateWay()->IsActiveSelf()) << "the captain's fall opens the way";
}

}  // namespace
