/*
 * Checks where a unit's hit, death and dash effects appear and that a dash is heard even with no
 * effect set. A template tagged Flash stands in for the authored effects, and Shown finds its live
 * copies among the scene's roots.
 */
#include "UnitFixture.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterEffectController.h"
#include "core/sound/SoundManager.h"

using namespace CombatTest;
using namespace Engine;

namespace {

class UnitEffects : public UnitTest {
protected:
    UnitEffects() { WriteContent("templates/Flash", "tag: Flash"); }

    // An effect that has been switched off, or that hangs below another object, is not counted.
    // The list is built anew on each call, so it shows the scene as it is at that moment.
    static std::vector<Ref<SceneObject>> Shown() {
        std::vector<Ref<SceneObject>> shown;
        for (const auto& root : Scenes::Roots())
            if (root->Tag() == "Flash" && root->IsActive()) shown.push_back(root);
        return shown;
    }
};

TEST_F(UnitEffects, EveryHitShowsBloodAtTheCentreTurnedAsTheUnitIs) {
    // The yaw of 180 differs from an unturned object's 0, so the check below fails if the effect
    // ignores the unit's facing.
    auto& unit = AddUnit({2, 0}, "CharacterEffectController: {bloodHitItem: Flash}\nyaw: 180");
    Damage hit;
    hit.value = 10;
    unit.StatManager().GetDamaged(hit);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetTransform().Position(), unit.CenterPosition());
    EXPECT_EQ(shown[0]->GetTransform().Yaw(), 180);
}

TEST_F(UnitEffects, DeathShowsWhereTheUnitStandsAndADashSoundsWithoutAnEffect) {
    auto& unit = AddUnit({2, 0}, "CharacterEffectController: {dieEffectItem: Flash}\nBody: {gravityScale: 0}");
    unit.EffectController().ShowDieEffect();
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->GetTransform().Position(), unit.Transform().Position());

    // Taken right before the dash, so the comparison measures one added source whatever was there
    // already.
    const int sources = SoundManager::Instance().EffectSourceCount();
    unit.EffectController().ShowFxDash();
    EXPECT_EQ(Shown().size(), 1u) << "no dash effect is authored";
    EXPECT_EQ(SoundManager::Instance().EffectSourceCount(), sources + 1) << "the dash still sounds";
}

}  // namespace
