/*
 * Checks the counters that SessionStatistic keeps during a run and the way a scene singleton finds
 * or makes its instance. The singleton test is one chain in which each step starts from the state
 * left by the one before, so its order matters.
 */
#include "core/entry/SessionStatistic.h"

#include "core/entry/ComponentExtensions.h"
#include "core/entry/SceneSingleton.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Beacon final : public SceneSingleton<Beacon> {};

using OneInstance = EngineTest;

TEST_F(OneInstance, TheMenuIsToldOfEveryThirdReturn) {
    std::vector<bool> answers;
    // Each call counts as one return, so asking changes the next answer: calls 3 and 6 say true.
    for (int i = 0; i < 6; ++i) answers.push_back(SessionStatistic::CheckOnReactiveMainMenu());
    EXPECT_EQ(answers, (std::vector{false, false, true, false, false, true}));
}

TEST_F(OneInstance, AWinEndsTheRunOfLosses) {
    SessionStatistic::OnGameOver(false);
    SessionStatistic::OnGameOver(false);
    EXPECT_EQ(SessionStatistic::FailedGameInALine(), 2);
    SessionStatistic::OnGameOver(true);
    // The total counts wins and losses alike, 2 + 1 = 3, while the win sets the run of losses back
    // to 0.
    EXPECT_EQ(SessionStatistic::TotalGame(), 3);
    EXPECT_EQ(SessionStatistic::FailedGameInALine(), 0);
}

TEST_F(OneInstance, ASceneSingletonIsFoundOrMadeUnderItsClassName) {
    // Exists() does not create anything, whereas Instance() below makes the object when there is
    // none.
    EXPECT_FALSE(Beacon::Exists());
    Beacon& made = Beacon::Instance();
    EXPECT_EQ(made.Owner().Name(), "Beacon");
    EXPECT_EQ(&Beacon::Instance(), &made);

    made.Owner().DestroyNow();
    EXPECT_FALSE(Beacon::Exists());
    const auto placed = SceneObject::Create("Placed")->AddComponent<Beacon>();
    EXPECT_EQ(&Beacon::Instance(), placed.Get()) << "one in the scene is found first";
    // Reset drops the known instance but leaves the component on its object: Exists() turns false,
    // and the last check still finds the component there instead of adding another.
    Beacon::Reset();
    EXPECT_FALSE(Beacon::Exists());

    EXPECT_EQ(Common::Utilities::ComponentExtensions::GetOrAddComponent<Beacon>(*placed), placed);
}

}  // namespace
