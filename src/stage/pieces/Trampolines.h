#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace XLQ::Combat {
class IImpactableObject;
class SkeletalEffectAnimationEventTrigger;
}  // namespace XLQ::Combat

namespace XLQ::Gameplay {

/// A spring that throws a unit into the air. Every unit that enters it is pushed again, with no cooldown: its
/// current state is handed the trampoline's centre and the push, and turns it into a jump. What takes hits but is no
/// unit, such as a breakable crate, is left alone.
class Trampolines final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ImpactOnTarget(Combat::IImpactableObject* target);

private:
    void OnCreated() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Vec2 force{0};  ///< The push, as a force on the unit's body for one physics step.
    Engine::Ref<Combat::SkeletalEffectAnimationEventTrigger> visualSkeleton;
};

}  // namespace XLQ::Gameplay
