/*
 * Listens for the death of the unit on its own object and, after a delay, puts that unit back
 * where it was created and revives it.
 */
#include "combat/dev/SparringRespawn.h"

#include "combat/unit/CharacterComponenManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"

namespace XLQ::Combat::Dev {

void SparringRespawn::Describe(Engine::Fields& fields) {
    fields("delay", delay);
}

void SparringRespawn::OnCreated() {
    post = GetTransform().Position();
    if (const auto unit = GetComponent<CharacterComponenManager>())
        unit->OnDead().Add({this, &SparringRespawn::OnDied});
}

void SparringRespawn::OnDied(CharacterComponenManager& unit) {
    // The delayed call counts on while the dead unit's object is off.
    CallLater("Respawn", delay, [this, hub = Engine::Ref<CharacterComponenManager>(unit)] {
        // The unit may have been destroyed during the delay.
        if (!hub) return;
        // Moved while still off, so it does not reappear where it died.
        GetTransform().SetPosition(post);
        Owner().SetActive(true);
        hub->Revival();
    });
}

}  // namespace XLQ::Combat::Dev
