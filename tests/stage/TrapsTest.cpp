#include "StageFixture.h"
#include "combat/stats/HeroStatManager.h"
#include "hero/HeroComponentManager.h"
#include "stage/traps/Trap.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;

namespace {

/// A story stage on a long floor, with the start at the origin.
constexpr std::string_view FLOOR = R"(
Floor: {layer: HardBlock, position: [-20, -1], TerrainCollider: {rows: ["########################################"]}}
Start: {position: [0, 0], layer: HeroSensor, CheckPoint: {index: 0}, BoxCollider: {size: [1, 2], offset: [0, 1], trigger: true}}
)";

class Traps : public StageTest {
protected:
    Traps() {
        WriteContent("scenes/Campaign/Chapter1/Level1", FLOOR);
        WriteContent("scenes/Campaign/Chapter1/Level2", "{}");
        WriteContent("scenes/Main", "{}");
    }

    void StartStory() {
        Config().SetChapterId(1), Config().SetMissionId(1);
        StartStage(GameMode::Story);
        RunFor(0.5f);
    }

    static Combat::HeroStatManager& HeroStats() { return GameplayController::hero->HeroStatManager(); }
    static float Hp() { return HeroStats().CurrentStats().hp; }
    static float MaxHp() { return HeroStats().OriginStats().hp; }
};

TEST_F(Traps, SpikesBiteAsAuthoredAndAgainWhileTheHeroStaysOnThem) {
    StartStory();
    const float third = std::trunc(MaxHp() / 3);
    ASSERT_EQ(GameplayController::generalTrapDamage.value, third);

    const auto spikes = Template::Load("Stage/Traps/Spikes").InstantiateAt({0, 0});
    RunFor(0.1f);
    EXPECT_EQ(Hp(), MaxHp() - third) << "spikes without damage of their own take the stage's";
    EXPECT_EQ(spikes->GetComponent<Trap>()->TrapDamageValue(), third) << "and keep it";
    RunFor(0.5f);
    EXPECT_EQ(Hp(), MaxHp() - 2 * third) << "half a second on, a hero still on them is bitten again";
    spikes->DestroyNow();

    Template::Load("Stage/Traps/PitSpikes").InstantiateAt({0, 0});
    RunFor(0.1f);
    EXPECT_EQ(Hp(), 0) << "the spikes at a pit's foot kill";
    RunFor(1.5f);
    EXPECT_EQ(Controller().PlayerTryLeft(), 2) << "and the hero comes back at the checkpoint for a life";
}

}  // namespace
