/*
 * Runs duelists from a ready template in a started stage, first one alone and then two against
 * each other. Nothing steers the pair: the tests let time pass and then read state, clip, health
 * and position. The stage and the floor come first, so the units have ground to stand on.
 */
#include "UnitFixture.h"
#include "engine/animation/ClipPlayer.h"

using namespace CombatTest;
using namespace Engine;

namespace {

using Sparring = UnitTest;

TEST_F(Sparring, ANewLifeIsIdleAtOnceAndEnteredAFrameLater) {
    StartStage();
    Spawn("extends: Floor");
    const auto ronin = Spawn("extends: Dev/Duelist");
    auto& unit = *ronin->GetComponent<CharacterComponenManager>();
    // Ready sets the idle state within the call, but its clip starts only in a later frame, hence
    // the two steps.
    unit.Ready();
    EXPECT_EQ(Current(unit), "Idle");
    EXPECT_EQ(ronin->GetComponent<ClipPlayer>()->PlayingClip(), "") << "not entered yet";
    Step(2);
    EXPECT_EQ(ronin->GetComponent<ClipPlayer>()->PlayingClip(), "Idle");
}

TEST_F(Sparring, TwoOpponentsSeekEachOtherOutAndCutUntilOneFallsAndRises) {
    StartStage();
    Spawn("extends: Floor");
    auto& warden = *Spawn(R"(
extends: Dev/Duelist
position: [-4, 0]
CharacterComponenManager: {isAlly: true}
CharacterSkillManager: {whatIsOpponent: EnemyBody}
children:
  Blade: {layer: AllyAttacker}
)")
                        ->GetComponent<CharacterComponenManager>();
    // The two start 8 units apart, so a gap under 2.4 proves that they closed in.
    auto& ronin = *Spawn("extends: Dev/Duelist\nposition: [4, 0]\nyaw: 180")->GetComponent<CharacterComponenManager>();
    int falls = 0;
    ronin.OnDead().Add(this, [&](CharacterComponenManager&) { ++falls; });
    warden.OnDead().Add(this, [&](CharacterComponenManager&) { ++falls; });

    RunFor(6);
    EXPECT_LT(ronin.StatManager().CurrentStats().hp, 420);
    EXPECT_LT(warden.StatManager().CurrentStats().hp, 420);
    EXPECT_LT(std::abs(ronin.Transform().Position().x - warden.Transform().Position().x), 2.4f) << "within reach";

    RunFor(20);
    EXPECT_GE(falls, 1);
    EXPECT_TRUE(ronin.IsReady() && warden.IsReady()) << "the fallen rose again";
}

}  // namespace
