/*
 * Sets up and fires one timed slot; repeated setups replace the time but accumulate handlers.
 */
#include "combat/skills/SkillAction.h"

#include "engine/content/Fields.h"

namespace XLQ::Combat {

void SkillAction::Describe(Engine::Fields& fields) {
    fields("timeFrame", timeFrame)("triggerEvent", triggerEvent)
        .Check(timeFrame >= 0, "timeFrame", "cannot be negative");
}

void SkillAction::SetupAction(float newTimeFrame, Engine::Handler<> action) {
    isTriggered = false;
    timeFrame = newTimeFrame;
    triggerEvent.Add(std::move(action));
}

void SkillAction::TriggerAction() {
    // Set before raising, so handlers already see the slot as fired.
    isTriggered = true;
    triggerEvent.Raise();
}

}  // namespace XLQ::Combat
