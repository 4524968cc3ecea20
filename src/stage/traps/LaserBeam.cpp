/*
 * Casts, draws and applies the beam for the lasers built on it. A derived laser calls `InitLazer`
 * once, then `CastBeam` and `UpdateLazerVisual` each frame; enabling and disabling it adds it to
 * and takes it off the stage's update list.
 */
#include "stage/traps/LaserBeam.h"

#include "engine/content/Fields.h"
#include "engine/effects/LineView.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/traps/Trap.h"

namespace XLQ::Gameplay {

void LaserBeam::Describe(Engine::Fields& fields) {
    fields("impactableLayer", impactableLayer).Required("lazerLine", lazerLine).Required("startPoint", startPoint);
    fields("trapDamage", trapDamage.value)("beamEnd", beamEnd);
}

void LaserBeam::AssignUpdatableObject(bool isAssign) {
    // Without a stage manager nothing is registered or removed.
    if (const auto stage = GameplayManager::Instance()) stage->GameController().AssignUpdateObject(*this, isAssign);
}

void LaserBeam::OnEnabled() {
    AssignUpdatableObject(true);
}

void LaserBeam::OnDisabled() {
    AssignUpdatableObject(false);
}

void LaserBeam::InitLazer() {
    lazerLine->SetSortingLayer(Engine::SortingLayer::Named("Effects"));
    lazerLine->SetOrder(0);
}

void LaserBeam::CastBeam(bool hurt) {
    const Engine::Vec2 start = startPoint->Position(), along = startPoint->Right();
    // Only the first collider counts, so a wall in `impactableLayer` shields whatever stands
    // behind it. With no hit, a beam from (2, 1) pointing down (0, -1) ends at (2, -99).
    if (const auto hit = Engine::Physics::Raycast(start, along, RANGE, impactableLayer)) {
        hitPoint = hit->point;
        if (hurt) {
            if (const auto target = DefinedImpactableObject::GetImpactableObject(*hit->collider))
                HurtByTrap(trapDamage, target.Get());
        }
    } else {
        hitPoint = start + along * RANGE;
    }
    lazerLine->SetPoints(start, hitPoint);
    if (beamEnd) beamEnd->SetPosition(hitPoint);
}

void LaserBeam::UpdateLazerVisual(float dt) {
    // The offset moves by elapsed time, so a frame of zero length leaves the pattern still.
    lazerLine->SetTextureOffset(lazerLine->TextureOffset() - dt);
}

}  // namespace XLQ::Gameplay
