#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "menu/main/ModePanel.h"

class AssetBuyClickedEvent;

namespace Engine {
class UiRect;
}

namespace XLQ::Entry::Heroes {
class UiSelectHero;
}

namespace XLQ::Entry::Story {
class StoryModeController;
}

namespace XLQ::Entry {

/// The main page of the menu, and the registry of every other menu panel. It lives on the menu root's second child.
///
/// A panel is made the first time it is asked for, from the template of its name under `PANEL_FOLDER`, and kept
/// while the root lives. Full-screen panels go just above the main page, beneath the top bar; pop-ups go on top. The
/// full-screen panel that is open is kept in the static `ModePanel`, which outlives scenes, so that the menu opens
/// it again after a stage. Each opening pushes one back-key action owned by that panel.
///
/// A panel whose template is not there yet cannot be opened: the main page shows its entry as coming.
class MainMenuController final : public Engine::Component {
public:
    static constexpr std::string_view PANEL_FOLDER = "Menu/";
    static constexpr std::string_view STORY_PANEL = "StoryModePanel";
    static constexpr std::string_view TOWER_PANEL = "TowerModePanel";
    static constexpr std::string_view CHARACTER_PANEL = "CharacterPanel";
    static constexpr std::string_view INVENTORY_PANEL = "InventoryPanel";
    static constexpr std::string_view SHOP_ITEM_PANEL = "ShopItemPanel";
    static constexpr std::string_view GEAR_PANEL = "GearPanel";
    static constexpr std::string_view CHEST_PANEL = "ChestPanel";
    static constexpr std::string_view PVP_PANEL = "PvPPanel";
    static constexpr std::string_view CASH_SHOP_PANEL = "ShopPanel";
    static constexpr std::string_view DAILY_LOGIN_PANEL = "DailyLoginPanel";
    static constexpr std::string_view VIDEO_REWARD_PANEL = "VideoRewardPanel";
    static constexpr std::string_view DAILY_QUEST_PANEL = "DailyQuestPanel";
    static constexpr std::string_view RATE_PANEL = "RatePanel";
    static constexpr std::string_view SETTING_PANEL = "SettingPanel";
    static constexpr std::string_view EXPAND_INVENTORY_PANEL = "ExpandInventoryPanel";
    static constexpr std::string_view FEEDBACK_PANEL = "FeedbackPanel";
    static constexpr std::string_view PVP_MATCH_PANEL = "PvpMatchOpponentPanel";
    static constexpr std::string_view PVP_INTRO_PANEL = "PvPIntroPanel";
    static constexpr std::string_view SUMMARY_SEASON_PANEL = "SummarySeasonPanel";
    static constexpr std::string_view PVP_RANKING_PANEL = "PvpRankingPanel";
    static constexpr std::string_view PVP_HISTORY_PANEL = "PvpHistoryPanel";

    /// The open full-screen panel. The stage sets it to `None` when it returns to the main page.
    static ::ModePanel ModePanel();
    static void SetModePanel(::ModePanel value);

    /// The full-screen panel that shows a mode, by template name.
    static std::string_view PanelOf(::ModePanel mode);
    /// Whether the panel's template exists, so that it can be opened.
    static bool HasPanel(std::string_view name);

    void Describe(Engine::Fields& fields) override;

    // The registry. Each makes the panel on first use; a missing template throws.
    Engine::SceneObject& LoadPanel(std::string_view name);
    Engine::SceneObject& LoadPopupPanel(std::string_view name);
    template <class T>
    T& LoadPanel(std::string_view name) {
        return Expect<T>(LoadPanel(name), name);
    }
    template <class T>
    T& LoadPopupPanel(std::string_view name) {
        return Expect<T>(LoadPopupPanel(name), name);
    }
    Story::StoryModeController& StoryModeController();
    /// Where the main page shows the hero.
    Engine::UiRect& ModelAnchor();
    /// The main page's hero carousel, ready for use; empty on a page without one.
    Engine::Ref<Heroes::UiSelectHero> UiSelectHero();

    /// Opens the panel of that mode, or the main page for `None`. Every mode but `None` pushes its close action.
    void SelectMode(::ModePanel modeId);
    /// Opens the panel that was open last; the root does this each time the menu comes back.
    void OpenSelectedMode();
    /// Hides the panel of `ModePanel`, or the main page.
    void DisableCurrentModePanel();
    /// Shows or hides the main page.
    void SetActive(bool isActive);

    // The openers of the screens that the story does not guard.
    void OpenCharacterPanel(int tag);
    void OpenInventoryPanel();
    void OpenGearInventoryPanel();
    void OpenChestPanel();
    void OpenShopItemPanel();
    /// The season screen, for a signed-in player; anyone else is asked to sign in from the settings.
    void OpenPvPPanel();
    /// The arena's door: gate, network and account first, then the season decides which screen opens.
    void OnClickArena();
    void OpenDailyRewardPanel();
    void OpenDailyQuestPanel();
    void OpenVideoRewardPanel();
    void OpenSettingPanel();
    /// The settings open it; it hides on the back key like a pop-up, though it fills the screen.
    void OpenFeedbackPanel();
    // The arena's screens open these.
    void OpenPvpIntroPanel();
    void OpenSummarySeasonPanel();
    void OpenPvpRankingPanel();
    void OpenPvpHistoryPanel();
    /// An opponent was found: the match takes the season panel's place until the back key brings it back.
    void OpenPvpMatchOpponentPanel();
    /// Offers more room in the gear bag, unless it is as large as it grows. Only the gear bag grows.
    void OpenExpandInventoryPanel(std::function<void()> onExpandSuccess, bool isGearInventory = true);

    /// The return counter's rating check: every third return, once stage 1-6 is passed, until the player has rated.
    void Reactive();

    /// The character, inventory, gear, chests and arena open once stage 1-4 is passed, or with the developer switch.
    static bool IsFeatureUnlocked();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

    void OnAssetBuyClicked(const AssetBuyClickedEvent& event);
    /// The back action of a full-screen mode: hide it and show the main page.
    void PushModeClose(::ModePanel mode);
    void CloseMode(::ModePanel mode);
    /// Shows a gated panel, or tells the player how to open it.
    bool PassGate(std::string_view feature);
    void OpenPopup(std::string_view name);
    void OnCheckJoinSeason();
    void OnArenaSeasonInfo(bool hasSeasonInfo);
    void OnSummaryConfirmed();

    template <class T>
    static T& Expect(Engine::SceneObject& panel, std::string_view name) {
        const auto component = panel.GetComponent<T>();
        if (!component) throw std::logic_error(fmt::format("The panel {} lacks its controller", name));
        return *component;
    }

    std::map<std::string, Engine::Ref<Engine::SceneObject>, std::less<>> panels;
    Engine::Ref<Engine::UiRect> modelAnchor;
    Engine::Ref<Heroes::UiSelectHero> uiSelectHero;
};

}  // namespace XLQ::Entry
