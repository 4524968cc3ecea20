#include "engine/ui/UiText.h"
#include "hero/HeroFixture.h"
#include "hero/skills/HeroLaunchAttack.h"
#include "hero/skills/HeroSkillManager.h"
#include "stage/hud/DartsChargerView.h"

using namespace Engine;

namespace HeroTest {
namespace {

using Gear = HeroStage;

TEST_F(Gear, AHeroStartsWithTheFirstWeaponOfItsLoadoutEvenThePlainSword) {
    // The plain sword is all zeros, like a selection not yet made; it must not be passed over.
    const EquipedWeaponStruct plainSword{WeaponType::Sword, 0, 0, 0}, spear{WeaponType::Spear, 0, 1, 1},
        goldSword{WeaponType::Sword, 1, 2, 3};
    auto& hero = StartStage(Loadout(0, {plainSword, spear, goldSword}));
    auto& gear = hero.HeroGearManager();
    EXPECT_EQ(gear.SelectedWeaponParams(), plainSword);

    const struct { EquipedWeaponStruct selected; } cycle[] = {{spear}, {goldSword}, {plainSword}};
    for (const auto& [selected] : cycle) {
        hero.SwitchWeapon();
        EXPECT_EQ(gear.SelectedWeaponParams(), selected);
        EXPECT_EQ(hero.HeroSkillmanager().CurrentWeaponParams(), selected);
    }
    // One model per type for the stage: the gold sword is shown in the model made for the plain one.
    const auto sword = gear.WeaponModel(WeaponType::Sword), spearModel = gear.WeaponModel(WeaponType::Spear);
    ASSERT_TRUE(sword && spearModel);
    EXPECT_TRUE(sword->IsActiveSelf());
    EXPECT_FALSE(spearModel->IsActiveSelf());
}

TEST_F(Gear, SwitchingToTheSpearPutsItsComboOnTheAttackKey) {
    auto& hero = ReadyHero();
    hero.CharacterStateMachine().OnInputTool();
    EXPECT_EQ(State(hero), "Idle") << "the switch happens in place";
    Press(Key::K);
    EXPECT_EQ(State(hero), "SpearAttack1");
}

TEST_F(Gear, KatasClawsHangOnTheirTwoAnchorsByStar) {
    auto& hero = StartStage(Loadout(1, {{WeaponType::Claw, 0, 2, 1}, {WeaponType::TSwords, 0, 0, 1}}));
    const auto model = hero.HeroGearManager().ModelObject();
    ASSERT_TRUE(model);
    const struct {
        const char* anchor;
        const char* part;
    } parts[] = {{"x_vk_tr", "vk 1 3 tr"}, {"x_vk_ph", "vk 1 3 ph"}};
    for (const auto& [anchor, part] : parts) {
        const auto found = model->Find(std::string("WeaponJoint/") + anchor + "/" + part);
        ASSERT_TRUE(found) << part;
        EXPECT_TRUE(found->IsActive()) << part;
    }
    hero.SwitchWeapon();
    EXPECT_FALSE(model->Find("WeaponJoint/x_vk_tr/vk 1 3 tr")) << "the claws went back into their model";
    EXPECT_TRUE(model->Find("WeaponJoint/x_vk_tr_2_1/vk 2 tr1 1"));
}

class Darts : public HeroStage {
protected:
    static HeroLaunchAttack& Of(HeroComponentManager& hero) {
        return static_cast<HeroLaunchAttack&>(*hero.HeroSkillmanager().DartsSkill());
    }
    static std::string GaugeText() {
        const auto view = XLQ::Gameplay::GameplayManager::Instance()->GameController().DartsChargerView();
        return view->Owner().Find("Count/Label")->GetComponent<UiText>()->Text();
    }
};

TEST_F(Darts, TheGaugeFillsToThreeAndAThrowCostsOneWithoutStoppingTheRun) {
    auto& hero = StartStage();
    auto& darts = Of(hero);
    // The gauge began to fill as the hero started; a throw needs more than one dart in it.
    while (darts.CurrentVolume() < 0.95f) Step();
    EXPECT_FALSE(darts.IsAvailable());
    RunFor(0.1f);
    EXPECT_TRUE(darts.IsAvailable());
    RunFor(2.5f);
    EXPECT_EQ(darts.CurrentVolume(), 3);
    EXPECT_EQ(GaugeText(), "3");

    Down(Key::D);
    Step();
    ASSERT_EQ(State(hero), "Move");
    Press(Key::L);
    EXPECT_NEAR(darts.CurrentVolume(), 2 + 2 * FRAME * 2, 0.05);
    EXPECT_EQ(State(hero), "Move") << "a throw does not stop the run";
    Press(Key::L);
    EXPECT_GT(darts.CurrentVolume(), 2) << "the next waits for the cooldown";
}

TEST_F(Darts, OnlyThePlayersHeroShowsItsGauge) {
    auto& player = ReadyHero();
    RunFor(0.2f);
    ASSERT_EQ(Of(player).CurrentVolume(), 3);
    // The arena's opponent, behind the wall, starts with an empty gauge of its own.
    auto& opponent = SpawnOpponent(Veyko(), {15, 0});
    RunFor(0.2f);
    ASSERT_LT(Of(opponent).CurrentVolume(), 1);
    EXPECT_EQ(GaugeText(), "3");
}

}  // namespace
}  // namespace HeroTest
