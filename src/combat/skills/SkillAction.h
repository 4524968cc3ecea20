#pragma once

#include "engine/scene/Event.h"

namespace Engine {
class Fields;
}

namespace XLQ::Combat {

/// One slot of a skill's timeline: it fires once per run of the skill, `timeFrame` seconds after the skill began.
/// Authored as `{timeFrame: 0.3, triggerEvent: [Sparks:ParticleEmitter.Play]}`; the skill adds its own handler, so
/// authored handlers fire as well.
struct SkillAction {
    void Describe(Engine::Fields& fields);

    bool IsTriggered() const { return isTriggered; }
    float TimeFrame() const { return timeFrame; }
    Engine::Event<>& TriggerEvent() { return triggerEvent; }
    void SetTriggerEvent(Engine::Event<> value) { triggerEvent = std::move(value); }

    /// Untriggered, the given time, and `action` added to the handlers.
    void SetupAction(float newTimeFrame, Engine::Handler<> action);
    /// Marks the slot fired, then runs its handlers.
    void TriggerAction();
    void ResetTrigger() { isTriggered = false; }

    float timeFrame = 0;  ///< Seconds after the start, at time scale 1.
    bool isTriggered = false;
    Engine::Event<> triggerEvent;
};

}  // namespace XLQ::Combat
