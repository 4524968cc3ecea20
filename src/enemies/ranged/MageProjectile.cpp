/*
 * Steers a pooled orb to its target and then turns it into a short blast. Launch resets the parts
 * and activates the object, OnEnabled registers it for updates and starts the life timer, and
 * OnUpdate steers until Explose swaps the visuals and opens the collider. The component is enabled
 * in flight and disabled during the blast.
 */
#include "enemies/ranged/MageProjectile.h"

#include <glm/geometric.hpp>

#include "combat/IComponentManager.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Enemies {
namespace {

// Keys of the two delayed calls, by which Explose cancels them.
constexpr std::string_view explose = "Explose", disableObject = "DisableObject";

}  // namespace

void MageProjectile::Describe(Engine::Fields& fields) {
    SkillImpacter::Describe(fields);
    fields("followSpeed", followSpeed)("sqrRangeToExplose", sqrRangeToExplose)("bulletObject", bulletObject)(
        "exploseObject", exploseObject)("exploseAudio", exploseAudio);
}

void MageProjectile::FindParts() {
    // A pooled copy is launched before it first wakes, so the parts are found on first use.
    if (!rig2d) rig2d = GetComponent<Engine::Body>();
    if (!box2d) box2d = GetComponent<Engine::BoxCollider>();
}

void MageProjectile::Launch(Engine::Ref<Combat::IComponentManager> aimedAt, Engine::Vec2 position) {
    FindParts();
    target = aimedAt;
    GetTransform().SetPosition(position);
    box2d->SetEnabled(false);
    // Explose left the component disabled, so a reused orb would get no updates without this.
    SetEnabled(true);
    if (bulletObject) bulletObject->SetActive(true);
    if (exploseObject) exploseObject->SetActive(false);
    Owner().SetActive(true);
}

void MageProjectile::OnEnabled() {
    AssignUpdatableObject(true);
    // A life of zero or less sets no timer; the flight then ends only by range or by losing the
    // target.
    if (TimeLife() > 0) CallLater(explose, TimeLife(), [this] { Explose(); });
}

void MageProjectile::OnUpdate(float) {
    // A target that is gone leaves nothing to home on: the orb bursts where it is.
    if (!target) {
        Explose();
        return;
    }
    const Engine::Vec2 offset = target->CenterPosition() - GetTransform().Position();
    const float length = glm::length(offset);
    // Dividing by the length keeps the speed constant: an offset of (6, 8) has length 10 and at
    // speed 5 gives (3, 4). A zero offset is left out, as it has no direction.
    rig2d->SetVelocity(length > 0 ? offset / length * followSpeed : Engine::Vec2{0});
    // Both sides are squared, so the default 0.3 means about 0.55 units.
    if (glm::dot(offset, offset) < sqrRangeToExplose) Explose();
}

void MageProjectile::Explose() {
    FindParts();
    // A burst by range or lost target comes before the life timer, which would otherwise burst the
    // orb again.
    CancelCalls(explose);
    CancelCalls(disableObject);
    if (bulletObject) bulletObject->SetActive(false);
    if (exploseObject) exploseObject->SetActive(true);
    SetEnabled(false);
    box2d->SetEnabled(true);
    rig2d->SetVelocity({0, 0});
    CallLater(disableObject, BLAST_TIME, [this] { DisableObject(); });
    if (exploseAudio) SoundManager::Instance().PlayOneShot(exploseAudio);
}

void MageProjectile::AssignUpdatableObject(bool isAssign) {
    if (const auto stage = Gameplay::GameplayManager::Instance())
        stage->GameController().AssignUpdateObject(*this, isAssign);
}

}  // namespace XLQ::Enemies
