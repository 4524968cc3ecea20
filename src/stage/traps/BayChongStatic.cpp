#include "stage/traps/BayChongStatic.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

namespace XLQ::Gameplay {

void BayChongStatic::Describe(Engine::Fields& fields) {
    Trap::Describe(fields);
    fields.Required("trapBox", trapBox)("delayReactiveBox", delayReactiveBox);
}

void BayChongStatic::OnContact(Engine::Collider& other) {
    // Two bodies can touch the spikes in one batch of contacts: while the box rests, none bites.
    if (!trapBox->IsEnabled()) return;
    Trap::OnContact(other);
    trapBox->SetEnabled(false);
    CallLater(reActiveTrapBox, delayReactiveBox, [this] { ReactiveTrapBox(); });
}

void BayChongStatic::ReactiveTrapBox() {
    trapBox->SetEnabled(true);
}

}  // namespace XLQ::Gameplay
