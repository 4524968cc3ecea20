/*
 * Runs the tower menu: it numbers ten reused floor buttons around the next floor to clear, and
 * plays, replays or fast-clears floors. Opening the menu leads to OnActive, which rebuilds the
 * window when the stored progress has moved and then sends the column to the next floor.
 * SelectFloor is the usual way to change the choice, and the highlight and the info box follow it.
 * Play requests end in OnPlaySelectedLevel, which writes the choice into the gameplay config
 * before loading. A fast clear stores the new progress and goes through OnActive again.
 */
#include "menu/tower/TowerModeController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/config/GameplayConfig.h"
#include "core/config/LoadingContentConfig.h"
#include "core/covers/ScreenCover.h"
#include "data/DataManager.h"
#include "data/items/ItemDatabase.h"
#include "data/items/ItemTemplate.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/tower/TowerConfig.h"
#include "data/tower/TowerDataManager.h"
#include "data/tower/TowerRewardConfig.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "menu/root/EntryController.h"
#include "menu/tower/FloorInfo.h"
#include "menu/tower/FloorTower.h"
#include "menu/tower/ScrollTower.h"

namespace XLQ::Entry::Tower {
namespace {

Data::TowerDataManager& TowerData() {
    return Data::DataManager::Instance().TowerDataManager();
}

Data::PlayerResourceManager& Resources() {
    return Data::DataManager::Instance().PlayerResourceManager();
}

bool IsTestToolOn() {
    return ConfigAssetRegistry::GameConfig()->IsEnableTestTool();
}

std::string ItemName(const Data::AssetStruct& asset) {
    return ConfigAssetRegistry::ItemDatabase()->GetItemTemplate(asset).ItemName();
}

}  // namespace

void TowerModeController::Describe(Engine::Fields& fields) {
    fields.Required("floorTowerTemplate", floorTowerTemplate)
        .Required("groundFloor", groundFloor)
        .Required("scrollRect", scrollRect)
        .Required("scrollContentRect", scrollContentRect)
        .Required("highlight", highlight)("floorHeight", floorHeight)
        .Required("floorInfo", floorInfo)
        .Required("scrollTower", scrollTower);
    fields.Action("GotoCurrentAvailableFloor", this, &TowerModeController::GotoCurrentAvailableFloor)
        .Action("PlaySelectedFloor", this, &TowerModeController::PlaySelectedFloor)
        .Action("OnFastClearFloorBtn", this, &TowerModeController::OnFastClearFloorBtn)
        .Action("ShowLeaderboard", this, &TowerModeController::ShowLeaderboard);
}

void TowerModeController::OnCreated() {
    auto& content = scrollContentRect->Owner();
    for (int n = 0; n < FLOOR_COUNT; ++n) {
        const auto object = floorTowerTemplate.Instantiate(content);
        const auto button = object->GetComponent<FloorTower>();
        if (!button) throw std::logic_error("The tower's floor template lacks its FloorTower");
        button->InitFloor(*this, content);
        // The numbers 0 to 9 stand until ReUpdateTowerFloor gives the buttons their real floors.
        button->SetUpFloorView(n, n % 5 == 0);
        floorButtons.push_back(button);
        floorDictionary.insert_or_assign(n, button);
    }
    const Engine::Vec2 size = scrollContentRect->OwnSize();
    // At the default height of 364 the column is 4004 high, one cell more than the buttons need.
    // ScrollTower divides by the same count plus one, so the two must change together.
    scrollContentRect->SetOwnSize({size.x, floorHeight * static_cast<float>(FLOOR_COUNT + 1)});
    scrollTower->InitTower(FLOOR_COUNT);
}

void TowerModeController::SetActive(bool isActive) {
    const bool wasActive = Owner().IsActiveSelf();
    Owner().SetActive(isActive);
    // Enabling runs the opening by itself; an open panel shown again runs it here.
    if (isActive && wasActive) OnActive();
}

void TowerModeController::OnActive() {
    // The field starts at 0, so a first opening without progress compares 0 with 1 and builds the
    // window. Later openings skip this until the highest cleared floor moves.
    if (currentAvailableFloor != TowerData().FirstClearHighestLevel() + 1) {
        // The window comes first: the scroll counts its place from minVisualFloor and then selects
        // currentAvailableFloor.
        ReUpdateTowerFloor();
        scrollTower->SetAvailableFloor(currentAvailableFloor);
        floorInfo->SetAvailableFloor(currentAvailableFloor);
        const bool isGroundShown = minVisualFloor == 1;
        scrollTower->SetBottomAnchor(isGroundShown ? BOTTOM_SCROLL_WITH_GROUND : 0);
        groundFloor->SetActive(isGroundShown);
    }
    scrollTower->GotoCurrentFloor(true);
    // SelectFloor returns early when the floor is already chosen, so the highlight and the box are
    // refreshed here for that case too, as a rebuild may have put the floor on another button.
    ShowHighlight();
    ShowSelectedFloorInfo();
}

void TowerModeController::ReUpdateTowerFloor() {
    const int highest = TowerData().FirstClearHighestLevel();
    currentAvailableFloor = highest + 1;
    // With 12 floors cleared the next is 13 and the buttons show 9 to 18, while maxVisualFloor is
    // 19, one past the last. Up to 4 cleared floors the window starts at 1.
    minVisualFloor = std::max(1, highest - 3);
    maxVisualFloor = minVisualFloor + FLOOR_COUNT;
    floorDictionary.clear();
    int number = minVisualFloor;
    for (const auto& button : floorButtons) {
        button->SetUpFloorView(number, number % 5 == 0);
        button->UpdateStatusView(currentAvailableFloor);
        // The buttons are moved to the front in rising order, so the highest floor ends up first
        // among them.
        button->SetAsFirstSibling();
        floorDictionary.insert_or_assign(number, button);
        ++number;
    }
}

void TowerModeController::SelectFloor(int floor) {
    if (floor == selectedFloor) return;
    selectedFloor = floor;
    ShowHighlight();
    ShowSelectedFloorInfo();
}

void TowerModeController::ShowHighlight() {
    const auto button = FloorButton(selectedFloor);
    // A chosen floor outside the window has no button, and the highlight is hidden instead of
    // staying on another floor.
    highlight->Owner().SetActive(button != nullptr);
    if (!button) return;
    highlight->Owner().SetParent(button->Owner());
    highlight->SetAnchoredPosition({0, 0});
    highlight->Owner().SetSiblingIndex(0);
}

void TowerModeController::ShowSelectedFloorInfo() {
    floorInfo->ShowFloorInfo(selectedFloor);
}

void TowerModeController::GotoCurrentAvailableFloor() {
    SelectFloor(currentAvailableFloor);
}

FloorTower* TowerModeController::FloorButton(int floor) const {
    const auto found = floorDictionary.find(floor);
    return found != floorDictionary.end() && found->second ? found->second.Get() : nullptr;
}

void TowerModeController::ShowLeaderboard() {
    Engine::Log::Info("Show tower leaderboard");
}

void TowerModeController::PlaySelectedFloor() {
    // With floor 5 next, floor 6 is refused unless the test tool is on, floor 5 starts at once,
    // and floor 3 asks for tickets first.
    if (selectedFloor > currentAvailableFloor && !IsTestToolOn()) {
        ScreenCover::ShowToast("Pass the floor below first");
        return;
    }
    if (selectedFloor >= currentAvailableFloor) {
        OnPlaySelectedLevel();
        return;
    }
    const auto ticket = ConfigAssetRegistry::TowerConfig()->GetTicketRequireForReplayTower(selectedFloor);
    ScreenCover::ShowConfirm(
        "TOWER TICKET NEEDED",
        fmt::format("You have passed this floor before. Replaying it takes [{}]x{}.", ItemName(ticket), ticket.Value()),
        [this] { OnAcceptReplayTower(); });
}

void TowerModeController::OnAcceptReplayTower() {
    // The ticket is looked up again, from the floor that is chosen at the moment the player
    // accepts.
    const auto ticket = ConfigAssetRegistry::TowerConfig()->GetTicketRequireForReplayTower(selectedFloor);
    if (Resources().IsAssetAvailable(ticket, true)) {
        Resources().ConsumeAsset(ticket);
        OnPlaySelectedLevel();
        return;
    }
    ScreenCover::ShowToast(fmt::format("Not enough [{}]", ItemName(ticket)));
    // The test tool starts the floor without the tickets, and nothing is consumed then.
    if (IsTestToolOn()) OnPlaySelectedLevel();
}

void TowerModeController::OnPlaySelectedLevel() {
    const auto root = EntryController::Instance();
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    config.SetGameMode(::GameMode::Tower);
    config.SetTowerLevel(selectedFloor);
    if (const auto cover = ScreenCover::Instance()) cover->SetLoadingTextureType(LoadingContentType::Tower);
    EntryController::SetUpPlayerHeroGameplayConfig();
    if (root) root->LoadGameplayFromConfig();
}

void TowerModeController::OnFastClearFloorBtn() {
    // With 6 floors cleared, floor 7 is turned away here, while a choice of 6 or lower leads to
    // the question, and a yes passes floor 7.
    if (TowerData().FirstClearHighestLevel() < selectedFloor) {
        ScreenCover::ShowNotify("", "Clear this floor yourself first.");
        return;
    }
    ScreenCover::ShowConfirm("CLEAR FLOOR", "Pass the next floor with a clear ticket?",
                             [this] { PassCurrentTower(true); });
}

void TowerModeController::PassCurrentTower(bool useTicket) {
    const auto clearTicket = ConfigAssetRegistry::TowerConfig()->ClearTicket();
    if (useTicket && !Resources().IsAssetAvailable(clearTicket, true)) {
        ScreenCover::ShowToast("Not enough tickets to clear");
        return;
    }
    const int floor = TowerData().FirstClearHighestLevel() + 1;
    selectedFloor = floor;
    // A floor above 10 ends here, before the reward, the progress or the ticket is touched.
    if (floor > MAX_FAST_CLEAR_FLOOR) return;
    ClaimFloorReward(floor);
    // The progress has to be stored before OnActive, which rebuilds the window when it finds a new
    // highest floor.
    TowerData().AchieveTowerLevel(floor);
    // The rebuild puts the column, its go-to button and the choice on the new next floor.
    OnActive();
    if (useTicket) Resources().ConsumeAsset(clearTicket);
}

void TowerModeController::ClaimFloorReward(int floor) {
    const auto rewards = TowerRewardConfig::GetClearReward(floor);
    Resources().GainAssets(rewards, false, true);
    ScreenCover::ShowClaimRewardsPanel(rewards, false);
}

}  // namespace XLQ::Entry::Tower
