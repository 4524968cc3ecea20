/*
 * Runs the main page and the panels that open beside it. LoadPanel creates a panel on first use
 * and keeps it by name in panels, to be switched on and off afterwards. Mode panels replace the
 * main page and are remembered in MenuMemory, so that OpenSelectedMode can bring the current one
 * back; popups leave the mode and the main page as they are. Both register a back handler that
 * hides them when opened through PushModeClose or OpenPopup. Entering the arena is a chain of
 * callbacks from OnClickArena through OnCheckJoinSeason to OnArenaSeasonInfo.
 */
#include "menu/main/MainMenuController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/entry/SessionStatistic.h"
#include "core/events/EventDispatcher.h"
#include "core/input/ApplicationHandler.h"
#include "data/DataManager.h"
#include "data/player/UserManager.h"
#include "data/resources/AssetEvents.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/ui/UiRect.h"
#include "menu/arena/SummarySeasonPanel.h"
#include "menu/character/CharacterPanelController.h"
#include "menu/heroes/UiSelectHero.h"
#include "menu/main/ExpandInventoryPanel.h"
#include "menu/main/MenuMemory.h"
#include "menu/root/EntryController.h"
#include "menu/root/EntryModelController.h"
#include "menu/settings/FeedbackPanelController.h"
#include "menu/settings/RatePanel.h"
#include "menu/shop/ShopPanel.h"
#include "menu/story/StoryModeController.h"
#include "online/arena/ArenaAccount.h"
#include "online/arena/PvpDataManager.h"
#include "online/arena/SeasonStatus.h"

using GameEvent::EventDispatcher;

namespace XLQ::Entry {

namespace {

// PassGate spells this stage out in its message, so the two must change together.
constexpr int GATE_CHAPTER = 1, GATE_STAGE = 4;
constexpr int RATING_CHAPTER = 1, RATING_STAGE = 6;
constexpr std::string_view MODEL_ANCHOR = "ModelAnchor";
constexpr std::string_view SELECT_HERO = "ui_select_hero";

}  // namespace

::ModePanel MainMenuController::ModePanel() {
    // Kept in MenuMemory and not in a field, so the mode does not end with this component.
    return MenuMemory::Get().modePanel;
}

void MainMenuController::SetModePanel(::ModePanel value) {
    MenuMemory::Get().modePanel = value;
}

std::string_view MainMenuController::PanelOf(::ModePanel mode) {
    switch (mode) {
        case ::ModePanel::Story:
            return STORY_PANEL;
        case ::ModePanel::Tower:
            return TOWER_PANEL;
        case ::ModePanel::Character:
            return CHARACTER_PANEL;
        case ::ModePanel::Inventory:
            return INVENTORY_PANEL;
        case ::ModePanel::ShopItem:
            return SHOP_ITEM_PANEL;
        case ::ModePanel::GearInventory:
            return GEAR_PANEL;
        case ::ModePanel::GearChest:
            return CHEST_PANEL;
        case ::ModePanel::PvP:
            return PVP_PANEL;
        // None stands for the main page, which has no panel to load, so callers must rule it out
        // first, as DisableCurrentModePanel does.
        case ::ModePanel::None:
            break;
    }
    throw std::logic_error(fmt::format("Missing type {}", static_cast<int>(mode)));
}

bool MainMenuController::HasPanel(std::string_view name) {
    // Asks for the template without instantiating it, so callers can show a notice in place of a
    // panel that does not exist.
    return Engine::Template::Exists(fmt::format("{}{}", PANEL_FOLDER, name));
}

void MainMenuController::Describe(Engine::Fields& fields) {
    fields.Action("SelectMode", this, &MainMenuController::SelectMode);
    fields.Action("OpenCharacterPanel", this, &MainMenuController::OpenCharacterPanel);
    fields.Action("OpenInventoryPanel", this, &MainMenuController::OpenInventoryPanel);
    fields.Action("OpenGearInventoryPanel", this, &MainMenuController::OpenGearInventoryPanel);
    fields.Action("OpenChestPanel", this, &MainMenuController::OpenChestPanel);
    fields.Action("OpenShopItemPanel", this, &MainMenuController::OpenShopItemPanel);
    fields.Action("OpenPvPPanel", this, &MainMenuController::OpenPvPPanel);
    fields.Action("OnClickArena", this, &MainMenuController::OnClickArena);
    fields.Action("OpenDailyRewardPanel", this, &MainMenuController::OpenDailyRewardPanel);
    fields.Action("OpenDailyQuestPanel", this, &MainMenuController::OpenDailyQuestPanel);
    fields.Action("OpenVideoRewardPanel", this, &MainMenuController::OpenVideoRewardPanel);
    fields.Action("OpenSettingPanel", this, &MainMenuController::OpenSettingPanel);
}

void MainMenuController::OnCreated() {
    EventDispatcher::Instance().AddListener<AssetBuyClickedEvent>(this, &MainMenuController::OnAssetBuyClicked);
}

void MainMenuController::OnDestroyed() {
    auto& events = EventDispatcher::Instance();
    if (!events.Disposed()) events.RemoveListener<AssetBuyClickedEvent>(this, &MainMenuController::OnAssetBuyClicked);
}

void MainMenuController::OnEnabled() {
    const auto root = EntryController::Instance();
    if (!root) return;
    auto& model = root->EntryModelCharacter();
    // The figure is first placed at this page's own anchor. A carousel, if there is one, then
    // moves it to its own anchor and shows the selected hero, so it has to come second.
    model.SetAnchored(ModelAnchor());
    model.ShowModelByHeroAttributeSet(Data::DataManager::Instance().GetPlayerHeroAttributeSet(-1));
    if (const auto carousel = UiSelectHero()) carousel->OnShow();
}

Engine::Ref<Heroes::UiSelectHero> MainMenuController::UiSelectHero() {
    if (!uiSelectHero)
        if (const auto found = Owner().Find(SELECT_HERO)) {
            uiSelectHero = found->GetComponent<Heroes::UiSelectHero>();
            if (uiSelectHero) uiSelectHero->Init();
        }
    return uiSelectHero;
}

Engine::SceneObject& MainMenuController::LoadPanel(std::string_view name) {
    // An entry can outlive its panel; such an empty Ref counts as not loaded and is overwritten
    // below.
    if (const auto found = panels.find(name); found != panels.end() && found->second) return *found->second;
    // Panels become siblings of the main page, not children, so hiding the page leaves them
    // visible.
    const auto root = Owner().Parent();
    const auto panel = Engine::Template::Load(fmt::format("{}{}", PANEL_FOLDER, name)).Instantiate(root);
    // Above the main page and beneath the top bar.
    panel->SetSiblingIndex(2);
    panel->GetTransform().SetLocalScale(Engine::Vec2{1});
    panels.insert_or_assign(std::string(name), panel);
    return *panel;
}

Engine::SceneObject& MainMenuController::LoadPopupPanel(std::string_view name) {
    // Has to be worked out before LoadPanel, which fills the entry and would make a new popup look
    // old.
    const bool isNew = !panels.contains(name) || !panels.find(name)->second;
    auto& panel = LoadPanel(name);
    // A new popup moves from the place LoadPanel gave it to the end of the siblings; one loaded
    // before is not moved.
    if (isNew) panel.SetAsLastSibling();
    return panel;
}

Story::StoryModeController& MainMenuController::StoryModeController() {
    return LoadPanel<Story::StoryModeController>(STORY_PANEL);
}

Engine::UiRect& MainMenuController::ModelAnchor() {
    if (!modelAnchor) {
        const auto anchor = Owner().Find(MODEL_ANCHOR);
        if (anchor) modelAnchor = anchor->GetComponent<Engine::UiRect>();
        if (!modelAnchor) throw std::logic_error("The main page needs a child ModelAnchor with a UiRect");
    }
    return *modelAnchor;
}

void MainMenuController::SelectMode(::ModePanel modeId) {
    SetModePanel(modeId);
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    switch (modeId) {
        case ::ModePanel::None:
            SetActive(true);
            // Looks in panels directly because LoadPanel would create a panel just to hide it.
            for (const auto name : {STORY_PANEL, TOWER_PANEL})
                if (const auto found = panels.find(name); found != panels.end() && found->second)
                    found->second->SetActive(false);
            return;
        case ::ModePanel::Story:
            config.SetGameMode(::GameMode::Story);
            PushModeClose(modeId);
            StoryModeController().OpenCurrentPanel();
            break;
        case ::ModePanel::Character:
            PushModeClose(modeId);
            // Tag 0 is fixed here; OpenCharacterPanel is the way in with another tag.
            LoadPanel<Character::CharacterPanelController>(CHARACTER_PANEL).SetActive(true, 0);
            break;
        case ::ModePanel::Tower:
            config.SetGameMode(::GameMode::Tower);
            // Tower differs from the modes below by its game mode alone; those leave the config as
            // it was.
            [[fallthrough]];
        case ::ModePanel::Inventory:
        case ::ModePanel::ShopItem:
        case ::ModePanel::GearInventory:
        case ::ModePanel::GearChest:
        case ::ModePanel::PvP:
            PushModeClose(modeId);
            LoadPanel(PanelOf(modeId)).SetActive(true);
            break;
        default:
            throw std::logic_error(fmt::format("{}", static_cast<int>(modeId)));
    }
    SetActive(false);
}

void MainMenuController::OpenSelectedMode() {
    SelectMode(ModePanel());
}

// The stored mode is not touched, which lets OpenSelectedMode restore the same panel later.
void MainMenuController::DisableCurrentModePanel() {
    if (ModePanel() == ::ModePanel::None) return SetActive(false);
    LoadPanel(PanelOf(ModePanel())).SetActive(false);
}

void MainMenuController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void MainMenuController::PushModeClose(::ModePanel mode) {
    auto& panel = LoadPanel(PanelOf(mode));
    // The handler keeps the mode it was made for, so it closes that panel whatever mode is stored
    // by then.
    ApplicationHandler::AddBackPressListenner([this, mode] { CloseMode(mode); }, panel);
}

void MainMenuController::CloseMode(::ModePanel mode) {
    LoadPanel(PanelOf(mode)).SetActive(false);
    SetActive(true);
    SetModePanel(::ModePanel::None);
}

bool MainMenuController::IsFeatureUnlocked() {
    // The test tool setting opens the gated features without the stage.
    return ConfigAssetRegistry::GameConfig()->IsEnableTestTool() ||
           Data::DataManager::Instance().StoryDataManager().IsStagePassed(GATE_CHAPTER, GATE_STAGE);
}

// On false the player has already been told why, so callers simply return.
bool MainMenuController::PassGate(std::string_view feature) {
    if (IsFeatureUnlocked()) return true;
    ScreenCover::ShowNotify("ADVENTURE NEEDED", fmt::format("Complete stage 4 of chapter one to unlock {}.", feature));
    return false;
}

// Follows the steps of SelectMode by hand because SelectMode has no way to pass the tag.
void MainMenuController::OpenCharacterPanel(int tag) {
    if (!PassGate("this feature")) return;
    SetModePanel(::ModePanel::Character);
    PushModeClose(::ModePanel::Character);
    LoadPanel<Character::CharacterPanelController>(CHARACTER_PANEL).SetActive(true, tag);
    SetActive(false);
}

void MainMenuController::OpenInventoryPanel() {
    if (PassGate("this feature")) SelectMode(::ModePanel::Inventory);
}

void MainMenuController::OpenGearInventoryPanel() {
    if (PassGate("this feature")) SelectMode(::ModePanel::GearInventory);
}

void MainMenuController::OpenChestPanel() {
    if (PassGate("this feature")) SelectMode(::ModePanel::GearChest);
}

void MainMenuController::OpenShopItemPanel() {
    SelectMode(::ModePanel::ShopItem);
}

void MainMenuController::OpenPvPPanel() {
    if (Online::SignedInAccount()) return SelectMode(::ModePanel::PvP);
    ScreenCover::ShowNotify("LOGIN NEEDED", "Please sign in to play this mode.", [this] { OpenSettingPanel(); });
}

void MainMenuController::OnClickArena() {
    // The local checks come first, so a refusal returns before the process cover goes up.
    if (!PassGate("this mode")) return;
    if (!Engine::Device::IsNetworkReachable())
        return ScreenCover::ShowToast("Please check your network connection and try again");
    if (!Online::SignedInAccount())
        return ScreenCover::ShowConfirm("LOGIN NEEDED", "You need to sign in to join the arena. Go to the settings?",
                                        [this] { OpenSettingPanel(); });
    // The cover stays up until the answer arrives: OnCheckJoinSeason takes it down first thing,
    // before any of its branches can return.
    ScreenCover::EnableProcessCover(true);
    const Engine::Ref<MainMenuController> self(this);
    Online::PvpDataManager::Instance().CheckJoinSeason([self] {
        if (self) self->OnCheckJoinSeason();
    });
}

void MainMenuController::OnCheckJoinSeason() {
    ScreenCover::EnableProcessCover(false);
    auto& season = Online::PvpDataManager::Instance();
    // The order decides which case wins: an outdated client is sent to the store before anything
    // else, and a waiting reward is shown before the question of joining.
    if (season.IsClientOutDate())
        return ScreenCover::ShowConfirm("VERSION OUTDATED",
                                        "Please update to the latest version of the game to join the arena.",
                                        [] { Settings::RatePanel::OpenStoreLink(); });
    if (season.HasSeasonReward()) {
        OpenSummarySeasonPanel();
        auto& summary = LoadPanel<Arena::SummarySeasonPanel>(SUMMARY_SEASON_PANEL);
        summary.evtConfirmClicked.Add(this, &MainMenuController::OnSummaryConfirmed);
        // The first argument is the rank less the result: a rank of 5 with a result of 2 passes 3
        // and 5, and with a result of -1 it passes 6 and 5.
        summary.ShowSummarySeason(season.RewardSeasonRank() - season.RewardRankResult(), season.RewardSeasonRank(),
                                  season.RewardSeasonRankIndex());
        return;
    }
    if (!season.HasJoinedCurrentSeason()) return OpenPvpIntroPanel();
    // Raised again for the second request, since the cover went down at the start of this method;
    // OnArenaSeasonInfo lowers it.
    ScreenCover::EnableProcessCover(true);
    const Engine::Ref<MainMenuController> self(this);
    season.LoadSeasonInfo([self](bool hasSeasonInfo) {
        if (self) self->OnArenaSeasonInfo(hasSeasonInfo);
    });
}

void MainMenuController::OnArenaSeasonInfo(bool hasSeasonInfo) {
    ScreenCover::EnableProcessCover(false);
    if (!hasSeasonInfo) return;
    const auto& season = Online::PvpDataManager::Instance();
    const std::string& status = season.CurrentSeasonStatus();
    // Joining is asked a second time because the season info has been loaded since
    // OnCheckJoinSeason looked. A status that is neither running nor over opens nothing.
    if (SeasonStatus::IsRunning(status)) {
        if (season.HasJoinedCurrentSeason())
            OpenPvPPanel();
        else
            OpenPvpIntroPanel();
    } else if (SeasonStatus::IsOver(status)) {
        OpenPvpIntroPanel();
    }
}

void MainMenuController::OnSummaryConfirmed() {
    // The panel is cached, so a handler left in place would be joined by another at the next
    // reward and the intro would open twice.
    LoadPanel<Arena::SummarySeasonPanel>(SUMMARY_SEASON_PANEL)
        .evtConfirmClicked.Remove(this, &MainMenuController::OnSummaryConfirmed);
    OpenPvpIntroPanel();
}

// The back handler keeps the string_view itself, so the name must refer to text that outlives the
// popup, such as the panel constants; a temporary string would dangle.
void MainMenuController::OpenPopup(std::string_view name) {
    auto& popup = LoadPopupPanel(name);
    popup.SetActive(true);
    ApplicationHandler::AddBackPressListenner([this, name] { LoadPanel(name).SetActive(false); }, popup);
}

void MainMenuController::OpenDailyRewardPanel() {
    OpenPopup(DAILY_LOGIN_PANEL);
}

void MainMenuController::OpenDailyQuestPanel() {
    OpenPopup(DAILY_QUEST_PANEL);
}

void MainMenuController::OpenVideoRewardPanel() {
    OpenPopup(VIDEO_REWARD_PANEL);
}

void MainMenuController::OpenSettingPanel() {
    // The top bar's settings button is there before the settings are.
    if (!HasPanel(SETTING_PANEL)) return ScreenCover::ShowToast("The settings are coming soon");
    OpenPopup(SETTING_PANEL);
}

void MainMenuController::OpenFeedbackPanel() {
    // Loaded through LoadPanel, so a new panel takes the place beneath the top bar and not the
    // front one of a popup.
    auto& panel = LoadPanel(FEEDBACK_PANEL);
    Expect<Settings::FeedbackPanelController>(panel, FEEDBACK_PANEL).SetActive(true);
    ApplicationHandler::AddBackPressListenner([this] { LoadPanel(FEEDBACK_PANEL).SetActive(false); }, panel);
}

void MainMenuController::OpenPvpIntroPanel() {
    OpenPopup(PVP_INTRO_PANEL);
}

void MainMenuController::OpenSummarySeasonPanel() {
    OpenPopup(SUMMARY_SEASON_PANEL);
}

void MainMenuController::OpenPvpRankingPanel() {
    OpenPopup(PVP_RANKING_PANEL);
}

void MainMenuController::OpenPvpHistoryPanel() {
    OpenPopup(PVP_HISTORY_PANEL);
}

void MainMenuController::OpenPvpMatchOpponentPanel() {
    LoadPanel(PVP_PANEL).SetActive(false);
    auto& match = LoadPanel(PVP_MATCH_PANEL);
    match.SetActive(true);
    // Back returns to the PvP panel and not to the main page; the swap leaves the stored mode as
    // it was.
    ApplicationHandler::AddBackPressListenner(
        [this] {
            LoadPanel(PVP_MATCH_PANEL).SetActive(false);
            LoadPanel(PVP_PANEL).SetActive(true);
        },
        match);
}

void MainMenuController::OpenExpandInventoryPanel(std::function<void()> onExpandSuccess, bool /*isGearInventory*/) {
    const int level = Data::DataManager::Instance().PlayerResourceManager().GetCurrentGearInventoryLevel();
    // At level 10 the dialog is refused, so the next level it shows stays within the limit: from 9
    // it offers 10.
    if (level >= ExpandInventoryPanel::MAX_LEVEL) return ScreenCover::ShowToast("The gear bag cannot grow any larger");
    auto& dialog = LoadPopupPanel<ExpandInventoryPanel>(EXPAND_INVENTORY_PANEL);
    dialog.Show(std::move(onExpandSuccess));
    // Show has already activated the dialog, so just the back handler is left to add.
    ApplicationHandler::AddBackPressListenner([this] { LoadPanel(EXPAND_INVENTORY_PANEL).SetActive(false); },
                                              dialog.Owner());
}

void MainMenuController::Reactive() {
    // The counter goes up on every return, whatever the other two conditions say.
    if (!SessionStatistic::CheckOnReactiveMainMenu()) return;
    auto& data = Data::DataManager::Instance();
    // The request waits for stage 6 of chapter 1 and is no longer made once the player has rated.
    if (data.UserManager().IsRated() || !data.StoryDataManager().IsStagePassed(RATING_CHAPTER, RATING_STAGE)) return;
    if (HasPanel(RATE_PANEL)) LoadPopupPanel(RATE_PANEL).SetActive(true);
}

void MainMenuController::OnAssetBuyClicked(const AssetBuyClickedEvent& event) {
    if (!HasPanel(CASH_SHOP_PANEL)) return ScreenCover::ShowToast("The shop is coming soon");
    auto& shop = LoadPanel(CASH_SHOP_PANEL);
    shop.SetActive(true);
    // The shop opens even without a ShopPanel; the component is needed just to jump to the tab of
    // the asset.
    if (const auto exchange = shop.GetComponent<Shop::ShopPanel>())
        exchange->OpenShopTab(event.AssetId(), event.AssetType());
    // Hides what lies under the shop but keeps the mode. Opened over the inventory, the shop hides
    // that panel and Back selects Inventory again; opened over the main page, it hides the page
    // and Back restores it through None.
    DisableCurrentModePanel();
    ApplicationHandler::AddBackPressListenner(
        [this] {
            LoadPanel(CASH_SHOP_PANEL).SetActive(false);
            OpenSelectedMode();
        },
        shop);
}

}  // namespace XLQ::Entry
