#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class ShowControlButtonEvent;

namespace XLQ::Tutorial {

class NPCDialogPanel;

/// Teaches the controls in the first three story stages by hiding them and handing them out one by one. On a first
/// visit of stage 1-1 the whole HUD is hidden while the hero walks in by himself, then the master speaks; in 1-2 the
/// attack, darts and skill buttons wait for their spot in the level, and in 1-3 the skill button. The level's
/// `ShowControlButtonTrigger`s bring each back. A stage already won keeps every control.
///
/// While a tutorial stage runs, `IsDoingTutorial` holds, and checkpoints offer no heal video. It lasts only as long as
/// the stage: the manager clears it when the stage scene ends.
class TutorialManager final : public Engine::Component {
public:
    /// Seconds before the hero starts walking in, and how long he walks.
    static constexpr float WALK_IN_DELAY = 2, WALK_IN_TIME = 4.5f;
    /// The master's panel, under `content/templates/`.
    static constexpr std::string_view NPC_DIALOG_PANEL = "Stage/Tutorial/Master_NPC";
    /// The ring that swells out of a button as it is handed out, and its seconds.
    static constexpr std::string_view REVEAL_RING = "Stage/Tutorial/Reveal";
    static constexpr float REVEAL_TIME = 0.7f;

    /// The stage's HUD parts: `dataViewObject`, `inputViewObject` (which holds the touch input), and the buttons
    /// `buttonJump`, `buttonDash`, `buttonAttack`, `buttonDarts`, `buttonSkill`.
    void Describe(Engine::Fields& fields) override;

    static bool IsDoingTutorial() { return isDoingTutorial; }

    /// The master's panel, made over the HUD on first use; empty when the stage has no HUD.
    Engine::Ref<NPCDialogPanel> NpcDialogPanel();
    /// Shows the button that a level trigger names; one already showing stays so.
    void ShowButtonControlHandler(const ShowControlButtonEvent& event);

private:
    void OnCreated() override;
    void OnDestroyed() override;

    Engine::Routine WalkIn();
    Engine::Routine Dialogue();
    static void Show(Engine::Ref<Engine::SceneObject>& object, bool isShown);
    /// Shows a hidden button with a ring that swells out of it, so that the eye finds it.
    static void Reveal(Engine::Ref<Engine::SceneObject>& button);

    static inline bool isDoingTutorial = false;

    Engine::Ref<Engine::SceneObject> dataViewObject, inputViewObject;
    Engine::Ref<Engine::SceneObject> buttonDarts, buttonJump, buttonAttack, buttonDash, buttonSkill;
    Engine::Ref<NPCDialogPanel> npcDialogPanel;
    bool isListening = false;
};

}  // namespace XLQ::Tutorial
