/*
 * Keeps one menu root alive across scene loads and routes requests from other screens to the main
 * page, the top bar and the hero figure. OnCreated claims the static `instance` and OnStarted
 * opens the menu; later returns go through Reactive. The child controllers are looked up on first
 * use and cached. Sign-out and data restore both pass through TearDown, after which OnDestroyed
 * removes the listeners and resets the remembered menu position.
 */
#include "menu/root/EntryController.h"

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameScenes.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"
#include "menu/main/MainMenuController.h"
#include "menu/main/MenuMemory.h"
#include "menu/root/EntryModelController.h"
#include "menu/root/EntryTopBarController.h"
#include "menu/story/StoryModeController.h"
#include "online/BackendAccess.h"

using GameEvent::EventDispatcher;

namespace XLQ::Entry {

Engine::Ref<EntryController> EntryController::Instance() {
    return instance;
}

// `instance` is set by the new object's own OnCreated, not here.
EntryController& EntryController::Create() {
    const auto object = Engine::Template::Load(ROOT_TEMPLATE).Instantiate();
    const auto root = object->GetComponent<EntryController>();
    if (!root) throw std::logic_error(fmt::format("templates/{} has no EntryController", ROOT_TEMPLATE));
    return *root;
}

void EntryController::Describe(Engine::Fields& fields) {
    fields.Action("OnBackScreen", this, &EntryController::OnBackScreen);
    fields.Action("OpenSettingPanel", this, &EntryController::OpenSettingPanel);
}

void EntryController::OnCreated() {
    // Create does not look for a living root, so callers test Instance() first; a second root
    // fails here before it registers any listener.
    if (instance) throw std::logic_error("A second menu root was made while one lives");
    instance = this;
    Owner().KeepAcrossScenes();
    auto& events = EventDispatcher::Instance();
    events.AddListener<Events::SignOutEvent>(this, &EntryController::OnSignOut);
    events.AddListener<Events::DataRestoredEvent>(this, &EntryController::OnDataRestored);
}

void EntryController::OnStarted() {
    OpenPanel();
}

void EntryController::OnDestroyed() {
    // TearDown has already emptied `instance`, and a new root may have taken it by now. The
    // comparison keeps this one from clearing its successor's entry.
    if (instance == this) instance = nullptr;
    auto& events = EventDispatcher::Instance();
    // The dispatcher can be disposed of before the root, and then there is nothing left to
    // unregister from.
    if (!events.Disposed()) {
        events.RemoveListener<Events::SignOutEvent>(this, &EntryController::OnSignOut);
        events.RemoveListener<Events::DataRestoredEvent>(this, &EntryController::OnDataRestored);
    }
    // When the game is quitting no next root will come, so the memory and the configuration are
    // left alone.
    if (Engine::Runtime::Current().IsShuttingDown()) return;
    // The next root starts afresh, on the main page and the chapter list: after a sign-out the records are new and
    // the chapter that was open may be locked.
    auto& memory = MenuMemory::Get();
    memory.modePanel = ::ModePanel::None;
    memory.storyPanel = Story::StoryPanel::Chapter;
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    config.SetChapterId(1);
    config.SetMissionId(1);
}

MainMenuController& EntryController::MainMenuController() {
    if (!mainController) {
        // The main page is child 1, so the root needs at least two children.
        if (Owner().ChildCount() <= MAIN_MENU_INDEX) throw std::logic_error("The menu root has no main page");
        mainController = Owner().Child(MAIN_MENU_INDEX).GetComponent<XLQ::Entry::MainMenuController>();
        if (!mainController) throw std::logic_error("The menu root's second child is not the main page");
    }
    return *mainController;
}

// The bar is found by name, unlike the main page, which is found by position. Renaming the child
// makes this throw.
EntryTopBarController& EntryController::EntryTopBar() {
    if (!entryTopBar) {
        const auto bar = Owner().Find(TOP_BAR);
        if (bar) entryTopBar = bar->GetComponent<EntryTopBarController>();
        if (!entryTopBar) throw std::logic_error("The menu root has no EntryTopBar");
    }
    return *entryTopBar;
}

EntryModelController& EntryController::EntryModelCharacter() {
    // The figure is created beside the root, not under it, so hiding the root does not hide it
    // through the hierarchy. If it has been destroyed, the empty Ref makes the next call build a
    // new one.
    if (!entryModelCharacter) {
        const auto view = Engine::Template::Load(MODEL_TEMPLATE).Instantiate(Owner().Parent());
        entryModelCharacter = view->GetComponent<EntryModelController>();
        if (!entryModelCharacter) throw std::logic_error(fmt::format("templates/{} is no model view", MODEL_TEMPLATE));
        entryModelCharacter->Init();
        entryModelCharacter->SetActive(true);
    }
    return *entryModelCharacter;
}

// For a root that has already started. A new root opens its panel in OnStarted, so calling this on
// it as well would open the panel twice.
void EntryController::Reactive() {
    SetActive(true);
    OpenPanel();
    MainMenuController().Reactive();
}

void EntryController::OpenPanel() {
    // Registered before the page opens, so that whatever the page adds to the back key lies above
    // the quit question.
    ApplicationHandler::AddBackPressListenner([this] { ShowQuitQuestion(); }, Owner());
    MainMenuController().OpenSelectedMode();
    EnableEntryTopBar(true);
}

void EntryController::ShowQuitQuestion() {
    ScreenCover::ShowConfirm("QUIT GAME?", "Do you want to quit the game?", [] { Engine::Runtime::Current().Quit(); });
}

void EntryController::EnableEntryTopBar(bool isEnable) {
    EntryTopBar().SetActive(isEnable);
}

void EntryController::OnBackScreen() {
    ApplicationHandler::InvokeBack();
}

void EntryController::OpenSettingPanel() {
    MainMenuController().OpenSettingPanel();
}

void EntryController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void EntryController::SetUpPlayerHeroGameplayConfig() {
    ConfigAssetRegistry::GameplayConfig()->SetPlayerHeroAttributeSet(
        Data::DataManager::Instance().GetPlayerHeroAttributeSet(-1));
}

void EntryController::LoadGameplayFromConfig() {
    // The callback captures nothing from the root, so hiding the root below does not affect the
    // scene load that follows the cover's wait.
    ScreenCover::ShowLoading(
        true, [] { Engine::Scenes::Load(GameScenes::GAMEPLAY); }, LOADING_TIME, false);
    SoundManager::Instance().StopSceneMusic();
    SetActive(false);
    SoundManager::Instance().PlaySfxUI(SfxUI::Button_play);
}

void EntryController::OnFinishStoryMovie() {
    MainMenuController().StoryModeController().OnFinishStoryVideo();
}

void EntryController::DoSendFeedback(const std::string& url, const std::string& email, const std::string& feedback,
                                     const std::string& platform, const std::string& version,
                                     const std::string& model) {
    // A form service of the build's names its fields its own way; without one the game's own backend takes it.
    const bool ownBackend = url.empty();
    // Picks one of the two names for a field, so the list below serves both targets with the same
    // values in the same order.
    const auto field = [ownBackend](const char* formName, const char* backendName) {
        return std::string(ownBackend ? backendName : formName);
    };
    std::vector<Services::Backend::FormPart> form{
        {field("entry.1309955986", "feedback"), feedback, "", ""},
        {field("entry.1218443891", "email"), email, "", ""},
        {field("entry.1158338509", "platform"), platform, "", ""},
        {field("entry.2088686561", "version"), version, "", ""},
        {field("entry.1377369453", "model"), model, "", ""},
    };
    const std::string target = ownBackend ? ::Online::BackendUrl() + "/feedback" : url;
    // The answer may arrive after a sign-out has destroyed the root. The Ref is then empty and the
    // result is dropped without a toast.
    const Engine::Ref<EntryController> self(this);
    ::Online::Backend().PostForm(target, std::move(form), [self](const Services::Backend::HttpResult& result) {
        if (!self) return;
        ScreenCover::ShowToast(result.ok ? "Thank you! Your feedback was sent."
                                         : "Sorry, your feedback could not be sent. Please try again later.");
    });
}

void EntryController::OnSignOut(const Events::SignOutEvent&) {
    TearDown();
}

// Unlike a sign-out, a restore also destroys the data manager, after the root has been told to go.
void EntryController::OnDataRestored(const Events::DataRestoredEvent&) {
    TearDown();
    Data::DataManager::Instance().SelfDestroy();
}

void EntryController::TearDown() {
    // Emptied at once rather than left to OnDestroyed, so that Instance() stops returning this
    // root immediately and a new one can pass the check in OnCreated.
    instance = nullptr;
    Owner().Destroy();
    Engine::Scenes::Load(GameScenes::ENTRY_SCENE);
}

}  // namespace XLQ::Entry
