/*
 * Drives traps that switch between harmless and harmful on named delayed calls. In the base class
 * the active and deactive steps schedule each other; `BayChongLoop` adds its collider and visual
 * to those steps. `BayChongBonLoop` also moves its visual, so it runs its own loop through `Raise`
 * and `Hide` and uses the two steps only to switch the damage.
 */
#include "stage/traps/LoopTrap.h"

#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"

namespace XLQ::Gameplay {

void LoopTrap::Describe(Engine::Fields& fields) {
    Trap::Describe(fields);
    fields("delayActive", delayActive)("activeDuration", activeDuration)("deactiveDuration", deactiveDuration);
}

void LoopTrap::OnActiveDamage() {
    // The call is virtual, so the derived step runs; it has to call the base version in turn, or
    // the cycle stops there.
    CallLater(onDeactiveDamage, activeDuration, [this] { OnDeactiveDamage(); });
}

void LoopTrap::OnDeactiveDamage() {
    CallLater(onActiveDamage, deactiveDuration, [this] { OnActiveDamage(); });
}

void BayChongLoop::Describe(Engine::Fields& fields) {
    LoopTrap::Describe(fields);
    fields.Required("damageCollider", damageCollider).Required("trapVisual", trapVisual);
}

void BayChongLoop::OnEnabled() {
    // Switched off and on again, it starts its cycle afresh rather than running two.
    CancelAllCalls();
    // Starts down and harmless, and stays so for `delayActive` seconds.
    damageCollider->SetEnabled(false);
    trapVisual->SetActive(false);
    CallLater(onActiveDamage, delayActive, [this] { OnActiveDamage(); });
}

void BayChongLoop::OnActiveDamage() {
    damageCollider->SetEnabled(true);
    trapVisual->SetActive(true);
    LoopTrap::OnActiveDamage();
}

void BayChongLoop::OnDeactiveDamage() {
    damageCollider->SetEnabled(false);
    trapVisual->SetActive(false);
    LoopTrap::OnDeactiveDamage();
}

bool BayChongLoop::IsUp() const {
    return damageCollider->IsEnabled();
}

void BayChongBonLoop::Describe(Engine::Fields& fields) {
    LoopTrap::Describe(fields);
    fields.Required("damageCollider", damageCollider)
        .Required("trapVisual", trapVisual)("soundTrap", soundTrap)("sunkBy", sunkBy);
}

void BayChongBonLoop::OnCreated() {
    // The raised position has to be read before `OnEnabled` sinks the visual, as both ends of the
    // motion are worked out from it.
    upAt = trapVisual->LocalPosition();
}

void BayChongBonLoop::OnEnabled() {
    CancelAllCalls();
    damageCollider->SetEnabled(false);
    trapVisual->SetLocalPosition(upAt - Engine::Vec2(0, sunkBy));
    CallLater(raise, delayActive, [this] { Raise(); });
}

void BayChongBonLoop::Raise() {
    Engine::Tween::KillAll(*trapVisual);
    // The collider comes on only when the rise is complete, so rising spikes don't bite.
    Engine::Tween::MoveLocal(*trapVisual, upAt, MOTION).Eased(Engine::Ease::OutBack).OnComplete([this] {
        OnActiveDamage();
    });
    // Counted from the start of the rise, so the time spent biting is `activeDuration` less
    // `MOTION`.
    CallLater(hide, activeDuration, [this] { Hide(); });
}

void BayChongBonLoop::Hide() {
    Engine::Tween::KillAll(*trapVisual);
    Engine::Tween::MoveLocal(*trapVisual, upAt - Engine::Vec2(0, sunkBy), MOTION).Eased(Engine::Ease::InQuad);
    CallLater(raise, deactiveDuration, [this] { Raise(); });
    // Damage ends as the spikes begin to sink, not when they are down.
    OnDeactiveDamage();
}

// The base step is left out on purpose of timing: `Raise` has already scheduled `Hide`, and
// calling it would start a second cycle beside that one.
void BayChongBonLoop::OnActiveDamage() {
    damageCollider->SetEnabled(true);
    if (soundTrap) SoundManager::PlaySound(*soundTrap);
}

void BayChongBonLoop::OnDeactiveDamage() {
    damageCollider->SetEnabled(false);
}

bool BayChongBonLoop::IsBiting() const {
    return damageCollider->IsEnabled();
}

}  // namespace XLQ::Gameplay
