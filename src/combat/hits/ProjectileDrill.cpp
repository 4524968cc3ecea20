/*
 * Throws pooled projectiles on a timer or on request and names itself as their skill, so each
 * impact comes back here and is answered with the authored damage.
 */
#include "combat/hits/ProjectileDrill.h"

#include "combat/IImpactableObject.h"
#include "combat/NotImplemented.h"
#include "combat/hits/Projectile.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/content/Fields.h"

namespace XLQ::Combat {

namespace {
constexpr std::string_view throwName = "Throw";
}

void ProjectileDrill::Describe(Engine::Fields& fields) {
    // The drill's hit has no unit to take its numbers from, so they are authored with it.
    fields("projectile", projectile)("interval", interval)("speed", speed)("timeLife", timeLife)("damage", damage)(
        "value", damage.value)("critRateProp", damage.critRateProp)("critDamageProp", damage.critDamageProp);
    fields.Action("Throw", this, &ProjectileDrill::Throw);
}

void ProjectileDrill::OnEnabled() {
    // Switching the object on again would otherwise leave two rhythms running.
    CancelCalls(throwName);
    // The first throw comes one full interval after enabling, 1.5 seconds by default.
    if (interval > 0) CallRepeating(throwName, interval, interval, [this] { Throw(); });
}

void ProjectileDrill::Throw() {
    const auto copy = Common::Pooling::ObjectPooler::Instance().GetPooledObject(projectile);
    if (!copy) throw std::logic_error("the drill at " + Owner().Path() + " has no projectile to throw");
    const auto flying = copy->GetComponent<Projectile>();
    if (!flying) throw std::logic_error(copy->Name() + " is no projectile");
    // Layer and skill are set before the launch switches the copy on, so its first touch already
    // has both.
    copy->SetLayer(Owner().Layer());
    flying->Init(this);
    // With the defaults a throw that hits nothing covers about 12 * 2 = 24 units.
    flying->Launch(GetTransform().Position(), GetTransform().Right(), speed, timeLife);
}

void ProjectileDrill::ImpactOnTarget(IImpactableObject& target) {
    // Set before the hit is dealt, so the target receives damage that names this drill as its
    // source.
    damage.SetDamageSource(this);
    target.GetDamaged(damage);
}

void ProjectileDrill::Refuse() const {
    throw NotImplementedError("A drill as a unit's state");
}

}  // namespace XLQ::Combat
