/*
 * Checks the tower menu: the window of floors it draws, the way back to the next floor, and what
 * playing or fast clearing a floor costs. Open writes the highest cleared floor into the records
 * and then opens the panel, so the controller starts from that progress. Questions put to the
 * player are caught by a listener that stores the text and the accept callback; a test answers
 * later with Accept. Tickets can thus be changed between question and answer, which is how the
 * tests show that payment is checked on acceptance.
 */
#include <functional>

#include "MenuFixture.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/tower/TowerConfig.h"
#include "data/tower/TowerDataManager.h"
#include "data/tower/TowerRewardConfig.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "menu/tower/FloorInfo.h"
#include "menu/tower/FloorTower.h"
#include "menu/tower/ScrollTower.h"
#include "menu/tower/TowerModeController.h"

using namespace Engine;
using namespace XLQ;
using XLQ::Entry::Tower::TowerModeController;

namespace {

// Holds back the answer to each confirm question until the test gives it.
class TowerMenu : public MenuTest {
protected:
    TowerMenu() {
        // Added before the menu opens, so that no question can be missed.
        ScreenCover::onShowConfirm.Add(
            this, [this](const std::string& title, const std::string& text, const auto& accept, const auto&) {
                confirms.push_back(title + ": " + text);
                // Kept and not called, as the test decides when the player agrees. A later
                // question replaces the callback of an earlier one.
                lastAccept = accept;
            });
        OpenMenu();
    }

    /// Opens the tower menu as a player with `highest` floors cleared.
    TowerModeController& Open(int highest) {
        // The record comes before the panel, because the panel's window and selection are checked
        // against it as soon as it is open.
        Data().TowerDataManager().SetHighestFloorLevel(highest);
        MainMenu().SelectMode(ModePanel::Tower);
        // Gives the panel two frames to settle before a test reads its layout or scroll position.
        Step(2);
        return *MainMenu().LoadPanel(Entry::MainMenuController::TOWER_PANEL).GetComponent<TowerModeController>();
    }

    static Data::PlayerResourceManager& Resources() { return Data().PlayerResourceManager(); }
    // Read from the tower's config, so the tests do not depend on which asset serves as the
    // ticket.
    static Data::AssetStruct Ticket() { return ConfigAssetRegistry::TowerConfig()->ClearTicket(); }
    static int Tickets() { return Resources().GetAsset(Ticket().AssetType(), Ticket().AssetId()); }
    // Sets the total and does not add to it, so each test knows the exact count it starts from.
    static void SetTickets(int count) { Resources().SetAssetToValue(Ticket().WithValue(count)); }
    void Accept() {
        // A failure here ends only this function, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(lastAccept) << "no question was asked";
        // The stored callback is emptied before it runs. One question can thus be accepted once
        // only, and a new question asked from inside the callback is not wiped afterwards.
        std::exchange(lastAccept, {})();
        Step(1);
    }

    /// Whether the floor's button lies within the column's view.
    static bool InView(TowerModeController& menu, int floor) {
        // Floors outside the window have no button and count as not in view.
        const auto* button = menu.FloorButton(floor);
        if (!button) return false;
        const Rect item = button->Owner().GetComponent<UiRect>()->Bounds();
        const Rect view = menu.Scroll().Owner().Find("Viewport")->GetComponent<UiRect>()->Bounds();
        // The button's middle decides, so a floor cut off by less than half at an edge still
        // counts as visible.
        const float middle = (item.min.y + item.max.y) / 2;
        return middle > view.min.y && middle < view.max.y;
    }

    // Title and text of each question in the order asked. Tests also use its size to prove that no
    // further question came.
    std::vector<std::string> confirms;
    std::function<void()> lastAccept;
};

TEST_F(TowerMenu, TheColumnShowsTenFloorsAroundTheNextOneToClear) {
    const struct {
        int highest, lowest, next;
        bool ground;
    } cases[] = {{0, 1, 1, true}, {3, 1, 4, true}, {12, 9, 13, false}, {199, 196, 200, false}};
    // The window starts four floors below the next one, but not below floor 1. With 12 cleared the
    // next is 13 and the window 9 to 18; with 3 cleared the next is 4, and the start is held at 1.
    // In these cases the ground shows when the window begins at floor 1.
    for (const auto& [highest, lowest, next, ground] : cases) {
        SCOPED_TRACE(highest);
        auto& menu = Open(highest);
        EXPECT_EQ(menu.MinVisualFloor(), lowest);
        EXPECT_EQ(menu.CurrentAvailableFloor(), next);
        EXPECT_EQ(menu.SelectedFloor(), next);
        EXPECT_EQ(IsShown(menu.Owner(), "Column/Ground"), ground);
        for (int floor = lowest; floor < lowest + 10; ++floor) {
            const auto* button = menu.FloorButton(floor);
            ASSERT_TRUE(button) << floor;
            // With 12 cleared, floors 9 to 12 carry the tick and 13 to 18 do not. Each fifth
            // floor, here 10 and 15, is special whether it is cleared or not.
            EXPECT_EQ(button->IsTicked(), floor <= highest) << floor;
            EXPECT_EQ(button->IsSpecial(), floor % 5 == 0) << floor;
        }
        // The window ends after ten floors, so the eleventh has no button.
        EXPECT_FALSE(menu.FloorButton(lowest + 10));
        EXPECT_EQ(TextAt(menu.Owner(), "Info/Title"), fmt::format("Floor <color=red>{}</color>", next));
        EXPECT_FALSE(menu.Info().IsTicketRequireShown()) << "the next floor costs nothing";
        EXPECT_TRUE(menu.Info().IsPlayable());
        EXPECT_EQ(menu.Info().ClearSlots().size(), Entry::Tower::TowerRewardConfig::GetClearReward(next).size());
        // The column opens on the next floor, so the way back to it is not offered.
        EXPECT_TRUE(InView(menu, next)) << "floor " << next << " is in view";
        EXPECT_FALSE(menu.Scroll().IsGotoFloorShown());
        // Closes the panel so that the next case opens it afresh with its own record.
        MainMenu().SelectMode(ModePanel::None);
        Step(1);
    }
}

TEST_F(TowerMenu, TheGoToButtonShowsOnceTheViewIsThreeFloorsAwayAndPointsTheWay) {
    auto& menu = Open(12);
    auto& scroll = menu.Scroll();
    const float next = scroll.AvailableFloorBarValue();
    EXPECT_NEAR(scroll.BarValue(), next, 1e-3f) << "the view opens on floor 13, the fifth of the window 9-18";
    // The target lies away from both ends of the bar, so the view can be moved off it in either
    // direction.
    EXPECT_GT(next, 0.2f);
    EXPECT_LT(next, 0.8f);
    const struct {
        float bar;
        bool shown;
        float angle;
    } cases[] = {{next - 0.29f, false, 0}, {next - 0.31f, true, 0}, {next + 0.31f, true, 180}, {next + 0.2f, false, 0}};
    // The button appears somewhere between 0.29 and 0.31 of the bar away from the target. The
    // arrow stands at 0 when the view is below the target value and at 180 when it is above.
    for (const auto& [bar, shown, angle] : cases) {
        scroll.SetBarValue(bar);
        Step(2);
        EXPECT_EQ(scroll.IsGotoFloorShown(), shown) << bar;
        // The angle matters only while the button is visible, so the zeros of the hidden cases are
        // not compared.
        if (shown) {
            EXPECT_FLOAT_EQ(scroll.ArrowAngle(), angle) << bar;
        }
    }
    scroll.SetBarValue(0);
    // View and selection are now both off floor 13, and the one click has to bring back both.
    menu.SelectFloor(9);
    scroll.OnGotoFloorClicked();
    // The view needs time to travel, so the position is read after half a second.
    RunFor(0.5f);
    EXPECT_NEAR(scroll.BarValue(), next, 1e-3f);
    EXPECT_TRUE(InView(menu, 13));
    EXPECT_TRUE(InView(menu, 12) && InView(menu, 14)) << "with its neighbours";
    EXPECT_EQ(menu.SelectedFloor(), 13);
    EXPECT_FALSE(scroll.IsGotoFloorShown());
}

TEST_F(TowerMenu, ACleredFloorIsReplayedForItsTicketsAndAHigherOneIsRefused) {
    auto& menu = Open(20);
    const struct { int floor, tickets; } prices[] = {{10, 3}, {15, 2}, {17, 1}, {20, 3}};
    // These prices show three steps: 3 tickets on floors 10 and 20, 2 on floor 15, and 1 on the
    // ordinary floor 17.
    for (const auto& [floor, tickets] : prices) {
        menu.SelectFloor(floor);
        EXPECT_TRUE(menu.Info().IsTicketRequireShown()) << floor;
        EXPECT_EQ(ConfigAssetRegistry::TowerConfig()->GetTicketRequireForReplayTower(floor).Value(), tickets);
    }

    menu.SelectFloor(15);
    menu.PlaySelectedFloor();
    // Stops the test if no question came, because the next check reads the first entry.
    ASSERT_EQ(confirms.size(), 1u);
    EXPECT_EQ(confirms[0],
              "TOWER TICKET NEEDED: You have passed this floor before. Replaying it takes [Tower Seal]x2.");
    // One ticket against a price of two. It is set after the question, so the refusal must come
    // from the check made on acceptance.
    SetTickets(1);
    Accept();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Not enough [Tower Seal]");
    EXPECT_EQ(Tickets(), 1) << "nothing is taken";
    EXPECT_EQ(Scenes::Active().Name(), "Main");

    SetTickets(3);
    menu.PlaySelectedFloor();
    Accept();
    // 3 tickets less the price of 2.
    EXPECT_EQ(Tickets(), 1);
    // Mode and floor are in Config() as soon as the question is accepted; the scene follows after
    // the run below.
    EXPECT_EQ(Config().GameMode(), GameMode::Tower);
    EXPECT_EQ(Config().TowerLevel(), 15);
    RunFor(2.5f);
    EXPECT_EQ(Scenes::Active().Name(), "Gameplay");
}

TEST_F(TowerMenu, AFloorAboveTheNextCannotBePlayed) {
    auto& menu = Open(4);
    // With 4 floors cleared the next is 5, so 7 is out of reach. It shows no ticket price either,
    // since only a replay costs tickets.
    menu.SelectFloor(7);
    EXPECT_FALSE(menu.Info().IsPlayable());
    EXPECT_FALSE(menu.Info().IsTicketRequireShown());
    menu.PlaySelectedFloor();
    EXPECT_EQ(toasts.back(), "Pass the floor below first");
    EXPECT_TRUE(confirms.empty());
    menu.SelectFloor(5);
    menu.PlaySelectedFloor();
    EXPECT_TRUE(confirms.empty()) << "the next floor asks for nothing";
    EXPECT_EQ(Config().TowerLevel(), 5);
}

TEST_F(TowerMenu, AFastClearPassesTheNextFloorForATicketUpToFloorTen) {
    auto& menu = Open(4);
    SetTickets(2);
    // The selected floor only has to be a cleared one. What gets passed is the next floor, 5, and
    // not the selected 3.
    menu.SelectFloor(3);
    menu.OnFastClearFloorBtn();
    ASSERT_EQ(confirms.size(), 1u);
    const auto rewards = Entry::Tower::TowerRewardConfig::GetClearReward(5);
    const auto& first = rewards.at(0);
    // Read before accepting, so the check covers the amount added by the reward and not the total.
    const int before = Resources().GetAsset(first.AssetType(), first.AssetId());
    Accept();
    EXPECT_EQ(Data().TowerDataManager().FirstClearHighestLevel(), 5);
    EXPECT_EQ(Resources().GetAsset(first.AssetType(), first.AssetId()), before + first.Value());
    EXPECT_EQ(shownRewards.back(), (Shown{static_cast<int>(rewards.size()), false}));
    EXPECT_EQ(Tickets(), 1);
    // After the clear the menu moves on by itself: floor 6 is both the next floor and the selected
    // one.
    EXPECT_EQ(menu.SelectedFloor(), 6);
    EXPECT_EQ(menu.CurrentAvailableFloor(), 6);
    EXPECT_TRUE(menu.FloorButton(5)->IsTicked());

    // Not yet cleared: refused with a notice.
    menu.SelectFloor(7);
    menu.OnFastClearFloorBtn();
    // Still the one question from before, so the refusal came without asking.
    EXPECT_EQ(confirms.size(), 1u);
    EXPECT_EQ(notices.size(), 1u);

    // Without a ticket.
    Resources().ConsumeAsset(Ticket().WithValue(1));
    menu.SelectFloor(4);
    // The question is asked even without a ticket; the shortage comes up only on Accept, and the
    // record stays at 5.
    menu.OnFastClearFloorBtn();
    Accept();
    EXPECT_EQ(toasts.back(), "Not enough tickets to clear");
    EXPECT_EQ(Data().TowerDataManager().FirstClearHighestLevel(), 5);

    // Above floor 10 the fast clear passes nothing and takes nothing.
    MainMenu().SelectMode(ModePanel::None);
    auto& high = Open(12);
    SetTickets(1);
    high.SelectFloor(12);
    high.OnFastClearFloorBtn();
    // The question comes here too, so the unchanged record and ticket below are the result of an
    // accepted clear.
    Accept();
    EXPECT_EQ(Data().TowerDataManager().FirstClearHighestLevel(), 12);
    EXPECT_EQ(Tickets(), 1);
}

}  // namespace
