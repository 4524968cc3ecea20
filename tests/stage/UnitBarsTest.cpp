/*
 * Checks the health bars over units and on the HUD by running a real stage and sampling each bar
 * shortly before and shortly after its time limits. The fixture starts the stage and places one
 * dummy, which each test binds to a bar and then hurts, or whose health it reports directly.
 * Simulated time moves only through RunFor, so the waits within a test add up and their order
 * matters.
 */
#include "StageFixture.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TextView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "stage/GameplayTemplates.h"
#include "stage/hud/BossHealthBar.h"
#include "stage/hud/StatusBar.h"

using namespace Engine;
using namespace XLQ::Gameplay;
using XLQ::Combat::CharacterComponenManager;
using XLQ::Combat::Damage;

namespace {

/// A straw dummy on a floor of the playground's own kind, far from the hero, in a running stage.
class UnitBars : public StageTest {
protected:
    UnitBars() {
        // The scene file has to be in place before the stage that loads it is started.
        WriteContent("scenes/TestScene",
                     "Floor: {layer: HardBlock, position: [-20, -1], TerrainCollider: {rows: "
                     "[\"########################################\"]}}");
        StartStage();
        dummy = Template::Load("Stage/Pieces/TrainingDummy")
                    .InstantiateAt({12, 0})
                    ->GetComponent<CharacterComponenManager>();
        // Eleven frames let the new dummy be updated before a test starts its own timing.
        RunFor(0.2f);
    }

    void Hurt(float value) {
        Damage hit;
        hit.value = value;
        dummy->StatManager().GetDamaged(hit);
    }

    Ref<CharacterComponenManager> dummy;
};

TEST_F(UnitBars, AnEnemyBarFollowsItsUnitAndHidesFiveSecondsAfterTheLastChange) {
    const auto copy = ConfigAssetRegistry::GameplayTemplates()->GetStatusBarInstance();
    ASSERT_TRUE(copy);
    auto& bar = *copy->GetComponent<StatusBar>();
    int released = 0;
    bar.GetTargetCharacter(*dummy);
    bar.onRelease.Add(this, [&] { ++released; });
    EXPECT_TRUE(copy->IsActive());
    EXPECT_EQ(copy->Find("Level")->GetComponent<WorldText>()->Text(), "L.v 1");

    // The value goes straight to the bar, so the dummy's own health stays as it was. The five
    // seconds count from here: the waits below reach 4.8 s, then 5.1 s.
    bar.UpdatePlayerHealthView(50, 100);
    RunFor(0.3f);
    EXPECT_NEAR(copy->Find("Fill")->GetComponent<SpriteView>()->Size().x, 0.6f, 1e-3f) << "half the bar";
    EXPECT_NEAR(copy->GetTransform().Position().x, dummy->Transform().Position().x, 0.01f) << "over its head";
    RunFor(4.5f);
    EXPECT_TRUE(copy->IsActive());
    RunFor(0.3f);
    EXPECT_FALSE(copy->IsActive()) << "gone 5 s after the last change, back in the pool";
    EXPECT_EQ(released, 1);
    // Six seconds outlast a whole further countdown, so a second release would show up here.
    RunFor(6);
    EXPECT_EQ(released, 1) << "its owner is told once";
}

TEST_F(UnitBars, AKillDrainsTheEnemyBarAndHidesItHalfASecondLater) {
    auto& bar = *ConfigAssetRegistry::GameplayTemplates()->GetStatusBarInstance()->GetComponent<StatusBar>();
    bar.GetTargetCharacter(*dummy);
    RunFor(2);
    // The samples fall 0.4 s and 0.6 s after the kill, on either side of the half second.
    Hurt(Damage::oneHit);
    RunFor(0.4f);
    EXPECT_TRUE(bar.Owner().IsActive());
    EXPECT_FALSE(bar.Owner().Find("Fill")->GetComponent<SpriteView>()->IsEnabled()) << "drained";
    RunFor(0.2f);
    EXPECT_FALSE(bar.Owner().IsActive());
}

TEST_F(UnitBars, TheBossBarSlidesInFillsFollowsHitsAndLeavesAfterTheDeath) {
    const auto object = GameplayManager::Instance()->Owner().Find("Hud/BossBar");
    auto& boss = *object->GetComponent<BossHealthBar>();
    auto& fill = *object->Find("Bar/Fill")->GetComponent<UiImage>();
    auto& rect = *object->GetComponent<UiRect>();

    boss.SetBossInfo("Straw Lord", {});
    boss.SetTarget(*dummy);
    EXPECT_TRUE(object->IsActive());
    EXPECT_EQ(fill.FillAmount(), 0);
    EXPECT_EQ(rect.AnchoredPosition().y, 80) << "it starts out of sight";
    RunFor(1.2f);
    // This hit lands 1.2 s in, while the bar is still filling, so 0.5 s later the fill has not yet
    // settled on the new rate.
    Hurt(1000);
    RunFor(0.5f);
    const float rate = dummy->StatManager().HealthRate();
    ASSERT_LT(rate, 1);
    EXPECT_GT(fill.FillAmount(), rate) << "the fill-in runs beside the hit's fill";
    // The waits since SetTarget now total 2.3 s.
    RunFor(0.6f);
    EXPECT_EQ(rect.AnchoredPosition().y, -96) << "in view after two seconds";

    Hurt(1000);
    RunFor(0.3f);
    EXPECT_NEAR(fill.FillAmount(), dummy->StatManager().HealthRate(), 1e-3f);
    Hurt(Damage::oneHit);
    // The samples fall 1.9 s and 2.1 s after the death.
    RunFor(1.9f);
    EXPECT_TRUE(object->IsActive());
    RunFor(0.2f);
    EXPECT_FALSE(object->IsActive()) << "a second to mourn, a second to slide away";
}

}  // namespace
