/*
 * Runs the teaching part of the first story stages. At creation it decides whether the stage
 * teaches, starts listening for button events and hides controls according to the stage number. In
 * stage 1 a routine walks the hero in, brings the HUD back and then starts a second routine that
 * speaks the lines. Button events reveal the hidden controls one at a time. At destruction the
 * shared flag is cleared and the listener removed.
 */
#include "stage/tutorial/TutorialManager.h"

#include <string>
#include <string_view>

#include "combat/input/KeyboardInput.h"
#include "combat/input/TouchInput.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameMode.h"
#include "core/config/GameplayConfig.h"
#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "data/DataManager.h"
#include "data/heroes/HeroConfig.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"
#include "engine/ui/UiImage.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/tutorial/NPCDialogPanel.h"

namespace XLQ::Tutorial {
namespace {

/// The stages of chapter 1 that teach.
constexpr int TUTORIAL_CHAPTER = 1, LAST_TUTORIAL_STAGE = 3;

/// One beat of the master's talk: what the panel says, and how long until the next beat.
struct Line {
    const char* text;
    float wait;
};

// An empty line keeps the box up between two thoughts; "{hero}" is the name of the player's hero.
constexpr Line DIALOGUE[] = {
    {"{hero}. You have come at last.", 2},
    {"", 0.5f},
    {"The Warlord who sent the raiders has woken.\n\nOnly you can stop him now.", 3},
    {"", 1},
    {"Let us start with the first steps..", 3},
    {"...before a truly hard road.", 3},
    {"", 1},
    {"Take care of yourself!", 2},
    {"Good luck.", 2},
};
constexpr float DIALOGUE_LEAD_IN = 0.5f;

/// A line as the master says it to the hero of this stage.
std::string Spoken(std::string_view line) {
    constexpr std::string_view HERO = "{hero}";
    const auto at = line.find(HERO);
    // Only the first placeholder of a line is replaced. In "{hero}. You have come at last." it is
    // found at 0, so the name is followed by everything from the full stop on.
    if (at == std::string_view::npos) return std::string(line);
    const auto* hero =
        ConfigAssetRegistry::GetHeroConfig(ConfigAssetRegistry::GameplayConfig()->PlayerHeroAttributeSet().heroId);
    // A missing hero config and an empty name both fall back to the fixed name, so a line never
    // starts with a blank.
    const std::string name = hero && !hero->HeroName().empty() ? hero->HeroName() : "Veyko";
    return std::string(line.substr(0, at)) + name + std::string(line.substr(at + HERO.size()));
}

}  // namespace

// None of these fields is required; `Show` and `Reveal` skip the ones that are empty.
void TutorialManager::Describe(Engine::Fields& fields) {
    fields("dataViewObject", dataViewObject)("inputViewObject", inputViewObject)("buttonDarts", buttonDarts)(
        "buttonJump", buttonJump)("buttonAttack", buttonAttack)("buttonDash", buttonDash)("buttonSkill", buttonSkill);
}

void TutorialManager::OnCreated() {
    // Whatever a stage before this one left, only a tutorial stage sets the flag.
    isDoingTutorial = false;
    const auto& config = *ConfigAssetRegistry::GameplayConfig();
    const int stage = config.MissionId();
    // Outside story stages 1 to 3 of the chapter, nothing is hidden, no listener is added and the
    // flag stays false.
    if (Gameplay::GameplayManager::GameMode() != GameMode::Story || config.ChapterId() != TUTORIAL_CHAPTER ||
        stage < 1 || stage > LAST_TUTORIAL_STAGE)
        return;

    isDoingTutorial = true;
    GameEvent::EventDispatcher::Instance().AddListener<ShowControlButtonEvent>(
        this, &TutorialManager::ShowButtonControlHandler);
    // Remembered so that `OnDestroyed` removes the listener only if it was added.
    isListening = true;

    // A stage already passed still counts as a tutorial and still listens, but nothing is hidden,
    // so `Reveal` ignores events for buttons that are showing.
    if (Data::DataManager::Instance().StoryDataManager().IsStagePassed(TUTORIAL_CHAPTER, stage)) return;
    switch (stage) {
        case 1:
            // The buttons are hidden one by one as well as through their view: when `WalkIn` shows
            // `inputViewObject` again, they stay hidden until their events come.
            for (auto* button : {&buttonDarts, &buttonJump, &buttonAttack, &buttonDash, &buttonSkill})
                Show(*button, false);
            Show(dataViewObject, false);
            Show(inputViewObject, false);
            StartRoutine(WalkIn());
            break;
        case 2:
            Show(buttonDarts, false);
            Show(buttonAttack, false);
            Show(buttonSkill, false);
            break;
        // The check above lets only 1 to 3 through, so this is stage 3.
        default:
            Show(buttonSkill, false);
            break;
    }
}

void TutorialManager::OnDestroyed() {
    // The tutorial ends with its stage; later stages of the run offer their heal videos again.
    isDoingTutorial = false;
    if (isListening) {
        auto& bus = GameEvent::EventDispatcher::Instance();
        // The dispatcher may already be disposed when the scene is torn down, and then there is
        // nothing to remove the listener from.
        if (!bus.Disposed())
            bus.RemoveListener<ShowControlButtonEvent>(this, &TutorialManager::ShowButtonControlHandler);
    }
}

Engine::Ref<NPCDialogPanel> TutorialManager::NpcDialogPanel() {
    // The panel is made once and kept; a call that finds no stage or canvas keeps nothing, so the
    // next call tries again.
    if (npcDialogPanel) return npcDialogPanel;
    const auto stage = Gameplay::GameplayManager::Instance();
    const auto canvas = stage ? stage->GameController().GameplayCanvas() : nullptr;
    if (!canvas) return nullptr;
    const auto panel = Engine::Template::Load(NPC_DIALOG_PANEL).Instantiate(canvas);
    panel->SetAsLastSibling();
    npcDialogPanel = panel->GetComponent<NPCDialogPanel>();
    return npcDialogPanel;
}

void TutorialManager::ShowButtonControlHandler(const ShowControlButtonEvent& event) {
    switch (event.BtnControl()) {
        case ButtonControl::Jump:
            Reveal(buttonJump);
            break;
        case ButtonControl::Dash:
            Reveal(buttonDash);
            break;
        case ButtonControl::Attack:
            Reveal(buttonAttack);
            break;
        case ButtonControl::Darts:
            Reveal(buttonDarts);
            break;
        case ButtonControl::Skill:
            Reveal(buttonSkill);
            break;
    }
}

void TutorialManager::Show(Engine::Ref<Engine::SceneObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void TutorialManager::Reveal(Engine::Ref<Engine::SceneObject>& button) {
    // This tests the button's own switch, not its parents', so a button switched on inside a
    // hidden view counts as showing and gets no ring.
    if (!button || button->IsActiveSelf()) return;
    button->SetActive(true);
    // The ring is only decoration: without its template the button still appears.
    if (!Engine::Template::Exists(REVEAL_RING)) return;
    const auto ring = Engine::Template::Load(REVEAL_RING).Instantiate(button);
    const auto image = ring->GetComponent<Engine::UiImage>();
    const Engine::Color color = image ? image->GetColor() : Engine::Color{};
    Engine::Tween::Progress(*ring, REVEAL_TIME,
                            [ring, image, color](float t) {
                                // At t = 0.5 the ring is 1.45 times its size and has half its
                                // starting alpha; at 1 it is 1.9 times and fully faded.
                                ring->GetTransform().SetLocalScale(Engine::Vec2(1 + 0.9f * t));
                                if (image) image->SetColor(color.WithAlpha(color.a * (1 - t)));
                            })
        .Eased(Engine::Ease::OutQuad)
        .OnComplete([ring] { ring->Destroy(); });
}

// The HUD comes back 6.5 seconds after the start: 2 of waiting and 4.5 of walking. The walk is a
// press of the right button made in code, so each press needs its release, and the keyboard,
// disabled at the start, must be enabled again at the end.
Engine::Routine TutorialManager::WalkIn() {
    // The walk is the master's to direct: keys would cut it short, as hidden buttons cannot.
    const auto keyboard = inputViewObject ? inputViewObject->GetComponentInParent<Combat::KeyboardInput>() : nullptr;
    if (keyboard) keyboard->SetEnable(false);
    co_await Engine::Seconds(WALK_IN_DELAY);
    const auto touch = inputViewObject ? inputViewObject->GetComponent<Combat::TouchInput>() : nullptr;
    if (touch) touch->OnPointerRightDown();
    co_await Engine::Seconds(WALK_IN_TIME);
    if (touch) touch->OnPointerRightUp();
    if (keyboard) keyboard->SetEnable(true);
    Show(dataViewObject, true);
    Show(inputViewObject, true);
    // The talk runs as a routine of its own, started only once the HUD is showing again.
    StartRoutine(Dialogue());
}

// The lead-in and the waits of all the lines add up to 18 seconds before the panel is hidden.
Engine::Routine TutorialManager::Dialogue() {
    co_await Engine::Seconds(DIALOGUE_LEAD_IN);
    for (const auto& line : DIALOGUE) {
        // The panel is asked for at each beat, so without a canvas the lines are skipped while
        // their waits still run.
        if (const auto panel = NpcDialogPanel()) {
            panel->SetActive(true);
            panel->ShowDialog(Spoken(line.text));
        }
        co_await Engine::Seconds(line.wait);
    }
    if (const auto panel = NpcDialogPanel()) panel->SetActive(false);
}

}  // namespace XLQ::Tutorial
