/*
 * Plays whole runs of the stage, from deaths, revivals and checkpoints to a win or a loss, and
 * checks the controller, model, HUD panels and saved data along the way. Tests drive the stage
 * through static calls such as `SetCheckPoint` and `KillHero`, then let time pass with `RunFor`,
 * whose lengths fall just before or after a delay under test. `StartStage` has to run before
 * `Model`, `Controller` or `WatchEnds` is used, since they all reach the manager of the loaded
 * stage. With three lives, the fourth death is the one that opens the revival offer, so many tests
 * begin with four kills.
 */
#include "StageFixture.h"
#include "combat/stats/HeroStatManager.h"
#include "core/config/GameConfig.h"
#include "core/covers/ConfirmCover.h"
#include "core/entry/SessionStatistic.h"
#include "core/input/ApplicationHandler.h"
#include "core/util/GameUtilities.h"
#include "data/DataManager.h"
#include "data/quests/QuestId.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "hero/HeroComponentManager.h"
#include "online/AdsManager.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdView.h"
#include "stage/GameplayModel.h"
#include "stage/hud/MoreTryView.h"
#include "stage/hud/PauseView.h"
#include "stage/pieces/CheckPoint.h"
#include "stage/results/LosePanel.h"
#include "stage/results/VictoryPanel.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;
using XLQ::Story::MissionTarget;
using XLQ::Story::TargetType;

namespace {

/// A level of three checkpoints on a floor: the start, one 10 units on, and the gate 20 units on.
constexpr std::string_view THREE_CHECKPOINTS = R"(
Floor: {layer: HardBlock, position: [-10, -1], TerrainCollider: {rows: ["########################################"]}}
Start: {position: [0, 0], layer: HeroSensor, CheckPoint: {index: 0}, BoxCollider: {size: [1, 2], offset: [0, 1], trigger: true}}
Middle: {position: [10, 0], layer: HeroSensor, CheckPoint: {index: 1}, BoxCollider: {size: [1, 2], offset: [0, 1], trigger: true}}
Gate: {position: [20, 0], layer: HeroSensor, CheckPoint: {index: 2, completeDirection: -1}, BoxCollider: {size: [1, 2], offset: [0, 1], trigger: true}}
)";

class StageFlow : public StageTest {
protected:
    // The base constructor has already written an empty TestScene, which the first write here
    // replaces. Level2 of Chapter1 is the level that `StartStory` selects.
    StageFlow() {
        WriteContent("scenes/TestScene", THREE_CHECKPOINTS);
        WriteContent("scenes/Campaign/Chapter1/Level2", THREE_CHECKPOINTS);
        WriteContent("scenes/Main", "{}");
    }

    // Chapter and mission are set before the load so that it picks the right level. The targets
    // follow it, because the model belongs to the loaded stage.
    void StartStory(std::vector<MissionTarget> targets) {
        Config().SetChapterId(1), Config().SetMissionId(2);
        StartStage(GameMode::Story);
        Model().SetMissionTargets(std::move(targets));
    }

    static GameplayModel& Model() { return GameplayManager::Instance()->Model(); }
    static Data::PlayerResourceManager& Stock() { return Data::DataManager::Instance().PlayerResourceManager(); }
    static int Gold() { return Stock().GetAsset(AssetType::Asset, ResourceConfig::GOLD_ID); }

    // The damage is far beyond the hero's health, so one call kills. A failed ASSERT leaves only
    // this helper, not the test that called it.
    static void KillHero() {
        ASSERT_TRUE(GameplayController::hero);
        GameplayController::hero->HeroStatManager().GetDamagedByTrap({1e9f});
    }
    // An object that does not exist counts as not shown, so a panel that was never made passes a
    // negative check too.
    static bool Shown(const Ref<SceneObject>& object) { return object && object->IsActive(); }
    static bool OfferShown() { return Shown(Scenes::Find("Stage/Hud/MoreTryView")); }
    static Ref<SceneObject> Panel(std::string_view name) { return Scenes::Find(std::string("Stage/Hud/") += name); }

    /// Records each end of the stage as the stage raises it.
    void WatchEnds() {
        // The handler holds its own share of the list, so the list lives as long as either the
        // handler or the fixture needs it. The handler is added under the controller, hence the
        // need for a started stage.
        ends = std::make_shared<std::vector<bool>>();
        GameplayController::onGameOver.Add(&Controller(), [ends = ends](bool won, int) { ends->push_back(won); });
    }

    // Null until `WatchEnds` is called; a test must call it before reading the list.
    std::shared_ptr<std::vector<bool>> ends;
};

/// The stage with the ads client beside it, whose videos load in 1 s and pay after 3 s.
class StageFlowWithVideos : public StageFlow {
protected:
    StageFlowWithVideos() {
        // Written before the ads manager is spawned, so that the short times are in place when it
        // starts.
        DataFolder::Write("settings.yaml", "adLoadSeconds: 1\nadRewardSeconds: 3");
        // `StartStage` loads another scene, which these two must survive.
        Spawn("AdsManager: {}\nApplicationHandler: {}")->KeepAcrossScenes();
        Step();
    }

    /// Watches the showing video to its end and closes it; the answer comes a frame later.
    void WatchVideo() {
        // Just over the 3 s after which a video pays; closing it sooner would not test a finished
        // video.
        RunFor(3.1f);
        GetSystem<Services::Ads::AdNetwork>()
            .Showing()
            ->View()
            ->GetComponentInChildren<Services::Ads::AdView>()
            ->Close();
        Step(3);
    }
};

TEST_F(StageFlow, EachDeathTakesALifeAndRevivesAtTheCurrentCheckpointASecondLater) {
    StartStage();
    ASSERT_EQ(Controller().PlayerTryLeft(), 3);
    // Sets the checkpoint by call rather than by walking, so the hero dies near the start and its
    // later x of 10 can only come from the revival.
    GameplayController::SetCheckPoint(1, 1);
    KillHero();
    EXPECT_FALSE(Controller().IsStopWatchActive()) << "the clock stops with the hero";
    // The two waits add up to 0.9 and then 1.1 s, one on each side of the one-second delay.
    RunFor(0.9f);
    EXPECT_EQ(Controller().PlayerTryLeft(), 3) << "the revival waits a second";
    RunFor(0.2f);
    EXPECT_EQ(Controller().PlayerTryLeft(), 2);
    EXPECT_TRUE(Controller().IsStopWatchActive());
    EXPECT_NEAR(GameplayController::hero->Transform().Position().x, 10, 0.01f) << "back at checkpoint 1";
    EXPECT_EQ(Model().LifeUsed(), 1) << "a revival uses a life";
    EXPECT_EQ(Model().DieCount(), 1);
    EXPECT_GT(GameplayController::hero->HeroStatManager().CurrentStats().hp, 0) << "with its health back";

    const auto lives = Scenes::Find("Stage/Hud/Data/Hero/Lives/Third")->GetComponent<Toggle>();
    EXPECT_FALSE(lives->IsOn()) << "the HUD shows two lives";
}

TEST_F(StageFlow, SpentLivesOpenTheOfferWhichSellsAllTheLivesBackAtARisingPrice) {
    StartStage();
    // Enough for the first price but not for both: 1200 - 500 leaves 700, short of the 1,000 asked
    // the second time.
    Stock().SetAssetToValue({AssetType::Asset, ResourceConfig::GOLD_ID, 1200});
    for (int death = 0; death < 3; ++death) {
        KillHero();
        RunFor(1.1f);
        EXPECT_FALSE(OfferShown()) << "death " << death + 1 << " revives for a life";
    }
    // The three deaths above used up the three lives, so this one has none to revive with.
    KillHero();
    RunFor(1.1f);
    ASSERT_TRUE(OfferShown()) << "no life left";
    auto& offer = *Panel("MoreTryView")->GetComponent<MoreTryView>();
    EXPECT_EQ(Panel("MoreTryView/Panel/Price/Slot/Amount")->GetComponent<UiText>()->Text(), "500");
    // Resuming normally shows the controls again, which must not happen while the offer covers the
    // stage.
    Controller().PauseGame();
    Controller().KeepPlay();
    EXPECT_FALSE(Shown(Scenes::Find("Stage/Hud/Controls/View"))) << "a pause over the offer brings no controls back";

    offer.BuyMoreTry();
    EXPECT_EQ(Gold(), 700);
    EXPECT_FALSE(OfferShown());
    RunFor(0.35f);
    EXPECT_EQ(Controller().PlayerTryLeft(), 3) << "every life back, one of them used at once";
    EXPECT_EQ(Model().PurchaseRevivalUsed(), 1);

    // The purchase left three lives, so three deaths revive and the fourth opens the offer again.
    for (int death = 0; death < 4; ++death) KillHero(), RunFor(1.1f);
    ASSERT_TRUE(OfferShown());
    EXPECT_EQ(Panel("MoreTryView/Panel/Price/Slot/Amount")->GetComponent<UiText>()->Text(), "1,000")
        << "the second costs twice as much";
    // Called twice to show that a refused purchase leaves gold, offer and countdown as they were,
    // however often it is tried.
    offer.BuyMoreTry();
    offer.BuyMoreTry();
    EXPECT_EQ(Gold(), 700) << "what cannot be paid is not taken";
    EXPECT_TRUE(OfferShown());
    EXPECT_TRUE(offer.IsCounting()) << "and the countdown goes on";
}

TEST_F(StageFlow, TheOfferCountsDownAndDeclinesItselfSoTheStageIsLostOnce) {
    StartStage();
    WatchEnds();
    for (int death = 0; death < 4; ++death) KillHero(), RunFor(1.1f);
    ASSERT_TRUE(OfferShown());
    const auto number = Panel("MoreTryView/Panel/Count/Number")->GetComponent<UiText>();
    // Starts with the number on show and then adds one only when the text changes, so each number
    // appears once however many frames it lasts. A skipped or repeated number would break the
    // comparison.
    std::vector<std::string> counted{number->Text()};
    for (int frame = 0; frame < 55 * 5; ++frame) {
        Step();
        if (number->Text() != counted.back()) counted.push_back(number->Text());
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(ends->empty()) << "5 s in, the offer still stands";
    RunFor(0.4f);
    EXPECT_EQ(*ends, std::vector<bool>{false}) << "declined by itself at 5.3 s";
    EXPECT_FALSE(OfferShown());

    RunFor(0.9f);
    EXPECT_TRUE(Shown(Panel("TowerLoseView"))) << "the lose panel a second after the loss";
    EXPECT_FALSE(Shown(Panel("Data")));
    EXPECT_EQ(ApplicationHandler::StackCount(), 0) << "the back key does nothing on a result";
}

TEST_F(StageFlow, AfterTheStageIsDecidedDeathsAndPausesChangeNothing) {
    StartStage();
    WatchEnds();
    // The win follows in the same frame as the death, while the revival is still waiting for its
    // second.
    KillHero();
    // The direction is -1 here and 1 in other tests; the last checkpoint wins with both.
    GameplayController::SetCheckPoint(2, -1);
    ASSERT_EQ(*ends, std::vector<bool>{true});
    RunFor(1.5f);
    EXPECT_EQ(Controller().PlayerTryLeft(), 3) << "a revival due at the win is cancelled";
    // Another death after the win must neither start a revival nor add a loss to the recorded
    // ends.
    KillHero();
    RunFor(1.5f);
    EXPECT_FALSE(OfferShown()) << "no revival is sold after a win";
    EXPECT_EQ(*ends, std::vector<bool>{true});

    Controller().PauseGame();
    // The pause is refused, so time keeps its full speed and the victory panel can still appear.
    EXPECT_FALSE(Controller().IsPaused());
    EXPECT_EQ(GameUtilities::TimeScale(), 1);
    RunFor(1);
    EXPECT_TRUE(Shown(Panel("TowerVictoryView")));
}

TEST_F(StageFlow, TheEndOfTheStageClosesAnOpenOffer) {
    StartStage();
    for (int death = 0; death < 4; ++death) KillHero(), RunFor(1.1f);
    ASSERT_TRUE(OfferShown());
    const auto offer = Panel("MoreTryView")->GetComponent<MoreTryView>();
    GameplayController::SetCheckPoint(2, 1);
    EXPECT_FALSE(OfferShown());
    // The offer is already closed. Were this late answer still heard, it would declare a loss on
    // top of the win.
    offer->Decline();
    RunFor(3.1f);
    EXPECT_TRUE(Shown(Panel("TowerVictoryView"))) << "the win stands";
    // Stronger than not being shown: no such panel is found at all.
    EXPECT_FALSE(Panel("TowerLoseView"));
}

TEST_F(StageFlow, OnlyTheLastCheckpointWinsAndAnEarlierOneBecomesCurrentAgain) {
    StartStage();
    WatchEnds();
    EXPECT_EQ(GameplayController::CheckPointCount(), 3);
    EXPECT_EQ(GameplayController::CheckPointIndex(), 0);
    // The level has indices 0 to 2, so 7 names no checkpoint and the current one stays.
    GameplayController::SetCheckPoint(7, 1);
    EXPECT_EQ(GameplayController::CheckPointIndex(), 0) << "an unknown index is ignored";
    GameplayController::SetCheckPoint(1, 1);
    EXPECT_EQ(GameplayController::GetCheckPointPosition(), Vec2(10, 0));
    // Progress can go backwards: index 0 follows 1 and its position is used again.
    GameplayController::SetCheckPoint(0, 0);
    EXPECT_EQ(GameplayController::GetCheckPointPosition(), Vec2(0, 0));
    EXPECT_TRUE(ends->empty());

    // The hero walks through the middle one and on to the gate.
    auto& hero = GameplayController::hero->Transform();
    // The hero is placed inside the trigger instead of walking there; the short run gives the
    // physics time to report the touch.
    hero.SetPosition({10, 0});
    RunFor(0.1f);
    EXPECT_EQ(GameplayController::CheckPointIndex(), 1);
    EXPECT_TRUE(Scenes::Find("Middle")->GetComponent<CheckPoint>()->AlreadyCheck());
    hero.SetPosition({20, 0});
    RunFor(0.1f);
    EXPECT_EQ(*ends, std::vector<bool>{true});
}

TEST_F(StageFlow, AStoryWinRecordsItsStarsAndQuestsAndGrantsEachPieceOfGear) {
    // Emptied first so that the 40 checked below is exactly the loot.
    Stock().SetAssetToValue({AssetType::Asset, ResourceConfig::GOLD_ID, 0});
    // All three can be met: one kill, at most 2 s, and no life used. Each met target is worth one
    // star.
    StartStory({{TargetType::Kills, 1}, {TargetType::Time, 2}, {TargetType::LifeUsed, 0}});
    auto& foe = AddUnit({5, 0});
    // The unit has to be known to the controller before its death is reported for the kill target.
    Controller().AssignUnit(foe);
    Controller().ReportUnitDie(foe);
    Model().AddLootedItem({AssetType::Asset, ResourceConfig::GOLD_ID, 40});
    Model().AddLootedItem({AssetType::Gear, 1101, 1});
    // The same gear twice forms a single stack of two in the loot, next to the gold, yet the stock
    // must gain two separate pieces.
    Model().AddLootedItem({AssetType::Gear, 1101, 1});
    ASSERT_EQ(Model().LootItems().size(), 2u) << "one stack of each kind and id";
    // Read before the win, as the loot is granted at that moment.
    const int gearBefore = Stock().GetCurrentGearItemCount();

    RunFor(3.3f);  // the clock counts its first second 2 s into play: the time target is met on the dot
    ASSERT_EQ(Model().TimePassInsec(), 2);
    GameplayController::SetCheckPoint(2, 1);
    auto& story = Data::DataManager::Instance().StoryDataManager();
    EXPECT_EQ(story.GetStagePoint(1, 2), 3);
    EXPECT_EQ(Gold(), 40);
    EXPECT_EQ(Stock().GetCurrentGearItemCount(), gearBefore + 2) << "two drops of one gear are two pieces";

    RunFor(3.1f);
    ASSERT_TRUE(Shown(Panel("AdventureVictoryView")));
    EXPECT_EQ(Panel("AdventureVictoryView/Panel/Missions/Time")->SiblingIndex(), 0)
        << "a time on the target is listed with the met ones";
    EXPECT_TRUE(Shown(Panel("AdventureVictoryView/Panel/Missions/Kills")));
    // Souls are not among the targets set above, so their line stays hidden.
    EXPECT_FALSE(Shown(Panel("AdventureVictoryView/Panel/Missions/Souls")));
    RunFor(2.8f);
    EXPECT_TRUE(Shown(Panel("AdventureVictoryView/Panel/Stars/Third/Lit")));
}

TEST_F(StageFlow, ALostStoryStageKeepsNoLootAndAUsedLifeCostsItsStar) {
    // A kill target of 0 is met from the start, so after the first death it alone gives the one
    // star counted below.
    StartStory({{TargetType::LifeUsed, 0}, {TargetType::Kills, 0}});
    KillHero();
    RunFor(1.1f);
    EXPECT_EQ(Model().SummaryMissionResult(), 1) << "the life used costs the star of using none";
    // The stock is not reset in this test, so the loss is checked against the gold held before the
    // loot.
    const int gold = Gold();
    Model().AddLootedItem({AssetType::Asset, ResourceConfig::GOLD_ID, 40});
    // One life is already gone: two of these deaths revive and the third opens the offer, which is
    // then declined to lose the stage.
    for (int death = 0; death < 3; ++death) KillHero(), RunFor(1.1f);
    Panel("MoreTryView")->GetComponent<MoreTryView>()->Decline();
    EXPECT_EQ(Gold(), gold);
    EXPECT_FALSE(Data::DataManager::Instance().StoryDataManager().IsStagePassed(1, 2));
    EXPECT_EQ(SessionStatistic::FailedGameInALine(), 1) << "the run's statistics count the loss";
    RunFor(1.1f);
    EXPECT_TRUE(Shown(Panel("AdventureLoseView")));
}

TEST_F(StageFlow, PauseHoldsTheGameAndTheBackKeyPlaysOn) {
    StartStage();
    Spawn("ApplicationHandler: {}");
    Controller().PauseGame();
    EXPECT_EQ(GameUtilities::TimeScale(), 0);
    ASSERT_TRUE(Shown(Panel("PauseView")));
    EXPECT_FALSE(Shown(Scenes::Find("Stage/Hud/Controls/View")));
    // The first press closes the pause and the second opens it again, so the key's action has to
    // be renewed on each change.
    ApplicationHandler::InvokeBack();
    EXPECT_EQ(GameUtilities::TimeScale(), 1);
    EXPECT_FALSE(Shown(Panel("PauseView")));
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(Shown(Panel("PauseView"))) << "each resume lets the back key pause again";
}

TEST_F(StageFlow, APauseInSlowMotionResumesAtFullSpeed) {
    StartStage();
    Controller().DoSlowMotionEffect(0.5f);
    EXPECT_FLOAT_EQ(GameUtilities::TimeScale(), 0.3f);
    Controller().PauseGame();
    // Longer than the 0.5 s of slow motion, so its end falls inside the pause. Resuming must then
    // give 1, not the 0.3 in force when the pause began.
    RunFor(0.6f);
    EXPECT_EQ(GameUtilities::TimeScale(), 0) << "the slow motion's end does not break the pause";
    Controller().KeepPlay();
    EXPECT_EQ(GameUtilities::TimeScale(), 1);
}

TEST_F(StageFlow, RetryLoadsTheStageAgainBehindTheCover) {
    StartStage();
    const auto first = Scenes::Find("Stage");
    // Paused on purpose: the time scale of 1 checked at the end shows that a retry also lifts the
    // pause.
    Controller().PauseGame();
    Panel("PauseView")->GetComponent<PauseView>()->OnRetryClicked();
    RunFor(2);
    // Asserted first, because a stage that failed to load could also differ from the first one.
    ASSERT_TRUE(Scenes::Find("Stage"));
    EXPECT_NE(Scenes::Find("Stage"), first);
    EXPECT_EQ(GameUtilities::TimeScale(), 1);
    EXPECT_TRUE(GameplayManager::Instance()->GameController().IsPlaying());
}

TEST_F(StageFlowWithVideos, AWatchedVideoBuysOneRevivalAndLaterOffersAreForSaleOnly) {
    StartStage();
    // Gives the video its 1 s to load; otherwise its button might be missing for that reason
    // alone.
    RunFor(1);
    for (int death = 0; death < 4; ++death) KillHero(), RunFor(1.1f);
    ASSERT_TRUE(OfferShown());
    ASSERT_TRUE(Shown(Panel("MoreTryView/Panel/Buttons/Video"))) << "the first revival may be watched for";
    auto& offer = *Panel("MoreTryView")->GetComponent<MoreTryView>();
    // Asks for the revival by video, in contrast to `BuyMoreTry`, which takes gold.
    offer.GetMoreTry();
    EXPECT_FALSE(offer.IsCounting()) << "the countdown waits for the video";
    WatchVideo();
    RunFor(0.35f);
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(Model().VideoRevivelUsed(), 1);
    EXPECT_EQ(Controller().PlayerTryLeft(), 3);

    // These deaths take 4.4 s, well over the 1 s load time, so the hidden button is not a matter
    // of waiting for a video.
    for (int death = 0; death < 4; ++death) KillHero(), RunFor(1.1f);
    ASSERT_TRUE(OfferShown());
    EXPECT_FALSE(Shown(Panel("MoreTryView/Panel/Buttons/Video"))) << "one revival by video a stage";
}

TEST_F(StageFlowWithVideos, AShrineReachedFirstOffersFullHealthForAVideoWhileTheGameWaits) {
    // Replaces the level of the base fixture before the stage loads it, with the shrine and the
    // goal built from the game's own templates.
    WriteContent("scenes/TestScene", R"(
Floor: {layer: HardBlock, position: [-10, -1], TerrainCollider: {rows: ["########################################"]}}
Start: {position: [0, 0], layer: HeroSensor, CheckPoint: {index: 0}, BoxCollider: {size: [1, 2], offset: [0, 1], trigger: true}}
Shrine: {extends: Stage/Pieces/CheckPoint, position: [5, 0], CheckPoint: {index: 1}}
Gate: {extends: Stage/Pieces/Goal, position: [20, 0], CheckPoint: {index: 2}}
)");
    StartStage();
    RunFor(1);
    auto& hero = *GameplayController::hero;
    // The hero must be hurt but alive, or the full health at the end would prove nothing.
    hero.HeroStatManager().GetDamagedByTrap({600});
    hero.Transform().SetPosition({5, 0});
    RunFor(0.1f);
    ASSERT_TRUE(Shown(Scenes::Find("Shrine/Video")));
    // The click only opens a question and stops time; the video starts once the question is
    // accepted, and time runs again after it is closed.
    Scenes::Find("Shrine")->GetComponent<CheckPoint>()->OnClickShowAds();
    EXPECT_EQ(GameUtilities::TimeScale(), 0);
    Scenes::FindComponent<::UI::ScreenCover::ConfirmCover>()->OnAccept();
    WatchVideo();
    EXPECT_EQ(GameUtilities::TimeScale(), 1);
    EXPECT_FALSE(Shown(Scenes::Find("Shrine/Video")));
    EXPECT_EQ(hero.HeroStatManager().CurrentStats().hp, hero.HeroStatManager().OriginStats().hp);
}

}  // namespace
