/*
 * Opens a trigger box over resting bodies and checks whom it strikes, how often, and when it
 * closes by itself. MakeHitBox binds the box to the fixture's noting skill, which records the
 * targets and the finished strikes. Each test then opens the box with SetActive and lets physics
 * run.
 */
#include "HitFixture.h"
#include "combat/hits/SkillImpacter.h"

using namespace Engine;
using XLQ::Combat::SkillImpacter;

namespace {

class HitBox : public HitTest {
protected:
    // The box is spawned inactive so that the skill is bound before it can touch anything; the
    // test opens it. A timeLife of 0 means it does not close by itself.
    Ref<SkillImpacter> MakeHitBox(float timeLife) {
        const auto box = Spawn(
            "active: false\nlayer: AllyAttacker\nBoxCollider: {size: [2, 1], trigger: true}\n"
            "SkillImpacter: {timeLife: " +
            std::to_string(timeLife) + "}\n");
        auto impacter = box->GetComponent<SkillImpacter>();
        impacter->Init(skill);
        return impacter;
    }
};

TEST_F(HitBox, StrikesARestingBodyOnceAndClosesAfterItsTime) {
    const auto crate = Place({0.5f, 0});
    // Both bodies lie within the box, which is 2 wide, but this one carries no Crate and so must
    // not be reported.
    Place({-0.5f, 0}, false);
    const auto box = MakeHitBox(0.05f);
    EXPECT_EQ(box->TimeLife(), 0.05f);

    box->SetActive(true);
    RunFor(0.04f);
    ASSERT_EQ(skill->targets.size(), 1u) << "what lies in the box when it opens is struck, and what is no target not";
    EXPECT_EQ(skill->targets[0], crate->GetComponent<Crate>().Get());
    EXPECT_EQ(skill->finishes, 0);
    EXPECT_TRUE(box->Owner().IsActive());

    RunFor(0.5f);
    EXPECT_EQ(skill->targets.size(), 1u) << "a body resting in the box is struck once";
    EXPECT_EQ(skill->finishes, 1);
    EXPECT_FALSE(box->Owner().IsActive());

    box->SetActive(true);
    RunFor(0.2f);
    EXPECT_EQ(skill->targets.size(), 2u) << "the next strike hits again";
    EXPECT_EQ(skill->finishes, 2);
}

TEST_F(HitBox, ALongStrikeLastsItsTimeEvenWhenOpenedAgain) {
    Place({0, 0});
    const auto box = MakeHitBox(0.3f);
    box->SetActive(true);
    RunFor(0.2f);
    // Closing by hand at 0.2 s reports no finish. The second opening runs from 0.2 to 0.5 s, so
    // the box is still open at 0.4, past the 0.3 where the first would have ended, and closed at
    // 0.55.
    box->SetActive(false);
    box->SetActive(true);
    RunFor(0.2f);
    EXPECT_TRUE(box->Owner().IsActive()) << "the first opening's switch-off does not cut the second one short";
    RunFor(0.15f);
    EXPECT_FALSE(box->Owner().IsActive());
    EXPECT_EQ(skill->finishes, 1);
    // One strike for each opening.
    EXPECT_EQ(skill->targets.size(), 2u);
}

TEST_F(HitBox, WithoutATimeItStaysOpenAndStrikesWhatComesIn) {
    const auto box = MakeHitBox(0);
    box->SetActive(true);
    RunFor(1);
    EXPECT_TRUE(box->Owner().IsActive());
    EXPECT_TRUE(skill->targets.empty());

    Place({0, 0});
    RunFor(0.1f);
    EXPECT_EQ(skill->targets.size(), 1u);
    EXPECT_EQ(skill->finishes, 0);

    box->DisableObject();
    EXPECT_FALSE(box->Owner().IsActive());
    EXPECT_EQ(skill->finishes, 0) << "switched off from outside, the skill is not told the strike is over";
}

TEST_F(HitBox, AnUnboundBoxStrikesNobody) {
    Place({0, 0});
    const auto box = MakeHitBox(0.05f);
    // Takes back the binding made by MakeHitBox. The box must still close after its time with no
    // skill to tell.
    box->Init(nullptr);
    box->SetActive(true);
    RunFor(0.2f);
    EXPECT_TRUE(skill->targets.empty());
    EXPECT_FALSE(box->Owner().IsActive());
}

}  // namespace
