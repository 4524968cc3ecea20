/*
 * Holds the raw events shared by the input sources. Subclasses raise the protected events
 * directly, and outside code can only subscribe through the Add methods, which keeps the sources
 * unaware of who listens. Enable and SetEnable are virtual because a source may be switched by
 * something other than its component.
 */
#pragma once

#include "combat/input/IUserInput.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace XLQ::Combat {

/// Base of the player's input sources, the on-screen controls and the keyboard. It raises raw events only; the
/// `InputManager` turns them into commands.
class UserInput : public Engine::Component, public IUserInput {
public:
    // These names are passed to the base constructor by the two sources, and InputManager puts
    // them in its error when a wanted source is missing.
    static constexpr std::string_view KEYBOARD = "KeyboardInput";
    static constexpr std::string_view TOUCH = "TouchInput";
    // Indices carried by onInputSkill. The keyboard sends skill0, while the touch controls pass on
    // whatever index their button supplies.
    static constexpr int skill0 = 0, skill1 = 1, skill2 = 2, skill3 = 3;

    std::string Name() const override { return name; }
    virtual void SetName(std::string value) { name = std::move(value); }
    /// Whether the source is in use.
    virtual bool Enable() const { return IsEnabled(); }
    // A subclass that overrides this needs a matching Enable, as in TouchInput, or the two will
    // disagree. For the keyboard the switch also adds it to or removes it from the stage's
    // updates, through OnEnabled and OnDisabled.
    virtual void SetEnable(bool value) { SetEnabled(value); }

    // Handlers are taken by value and moved into the event. This class offers no way to remove
    // one.
    virtual void AddInputLeftDownListener(Engine::Handler<> listener) { onInputLeftDown.Add(std::move(listener)); }
    virtual void AddInputLeftUpListener(Engine::Handler<> listener) { onInputLeftUp.Add(std::move(listener)); }
    virtual void AddInputRightDownListener(Engine::Handler<> listener) { onInputRightDown.Add(std::move(listener)); }
    virtual void AddInputRightUpListener(Engine::Handler<> listener) { onInputRightUp.Add(std::move(listener)); }
    virtual void AddInputJumpListener(Engine::Handler<> listener) { onInputJump.Add(std::move(listener)); }
    virtual void AddInputAttackDownListener(Engine::Handler<> listener) { onInputAttackDown.Add(std::move(listener)); }
    virtual void AddInputAttackUpListener(Engine::Handler<> listener) { onInputAttackUp.Add(std::move(listener)); }
    virtual void AddInputSkillListener(Engine::Handler<int> listener) { onInputSkill.Add(std::move(listener)); }
    virtual void AddInputDartsListener(Engine::Handler<> listener) { onInputDarts.Add(std::move(listener)); }
    virtual void AddInputLaunchListener(Engine::Handler<> listener) { onInputLaunch.Add(std::move(listener)); }
    virtual void AddInputToolListener(Engine::Handler<> listener) { onInputTool.Add(std::move(listener)); }
    virtual void AddInputDashListener(Engine::Handler<> listener) { onInputDash.Add(std::move(listener)); }
    virtual void AddOnInputStopListener(Engine::Handler<> listener) { onInputStop.Add(std::move(listener)); }
    virtual void AddOnInputAiModeListener(Engine::Handler<> listener) { onInputAiMode.Add(std::move(listener)); }

protected:
    // The text is copied into the member string, so the view passed in need not outlive the
    // constructor.
    explicit UserInput(std::string_view name) : name(name) {}

    Engine::Event<> onInputLeftDown, onInputLeftUp, onInputRightDown, onInputRightUp;
    Engine::Event<> onInputJump, onInputAttackDown, onInputAttackUp, onInputLaunch, onInputDarts, onInputDash;
    // Ends movement without naming a side: the stick raises it on release, and InputManager
    // answers by clearing both directions.
    Engine::Event<> onInputStop;
    Engine::Event<int> onInputSkill;  ///< With the skill's index.
    Engine::Event<> onInputTool, onInputAiMode;

private:
    std::string name;
};

}  // namespace XLQ::Combat
