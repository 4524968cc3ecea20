#pragma once

#include <vector>

#include "combat/CharacterType.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"

namespace Engine {
class Body;
class Transform;
}  // namespace Engine

namespace XLQ::Combat {

class CharacterAnimation;
class CharacterBody;
class CharacterEffectController;
class CharacterMovement;
class CharacterSkillManager;
class CharacterStatManager;
class InputManager;
class StateMachine;

/// A fighting unit as states, skills, hit objects, targeting code and the stage see it. The unit hub
/// (`CharacterComponenManager`) is its only implementer, so a `Ref<IComponentManager>` tests false once the unit's
/// object is destroyed. Nothing outside the unit holds one of its components: it asks the unit for it.
class IComponentManager {
public:
    virtual ~IComponentManager() = default;

    /// Raised once per life, when the unit becomes ready.
    virtual void AddOnReadyListener(Engine::Handler<> listener) = 0;

    virtual Combat::CharacterAnimation& CharacterAnimation() = 0;
    virtual Combat::CharacterMovement& CharacterMovement() = 0;
    virtual CharacterSkillManager& SkillManager() = 0;
    virtual CharacterStatManager& StatManager() = 0;
    virtual CharacterEffectController& EffectController() = 0;
    virtual Combat::CharacterBody& CharacterBody() = 0;
    virtual Engine::Transform& Transform() = 0;
    /// World position of the middle of the body, where targets are measured from.
    virtual Engine::Vec2 CenterPosition() = 0;
    virtual StateMachine& CharacterStateMachine() = 0;
    virtual Engine::Body& Rigid2D() = 0;
    /// The player's command hub; null for units that no player drives.
    virtual Combat::InputManager* InputManager() = 0;
    virtual bool IsAlly() = 0;
    virtual Combat::CharacterType CharacterType() = 0;
    virtual bool AiOn() = 0;
    virtual bool Targetable() = 0;
    virtual void SetTargetable(bool value) = 0;
    virtual void OnWakeUp() = 0;
    virtual void OnGoSleep() = 0;
    /// The nearest unit of the other side (or of its own when `isFindOpponent` is false); empty when there is none.
    virtual Engine::Ref<IComponentManager> FindTarget(bool isFindOpponent) = 0;
    /// The units of the chosen side whose centres lie strictly closer than `range` to this unit's centre.
    virtual std::vector<Engine::Ref<IComponentManager>> FindCharacterUnitsInRanged(IComponentManager& finder,
                                                                                   float range,
                                                                                   bool isFindOpponent) = 0;
    /// A unit became ready or died: a unit without a target, or whose target it was, looks again.
    virtual void OnUnitTargetableChanged(Engine::Ref<IComponentManager> unit) = 0;
    virtual void SwitchWeapon() = 0;
    virtual void SwitchAiMode() = 0;
};

}  // namespace XLQ::Combat
