/*
 * Drives a beam attack in three stages: entering the state halts the king, the main event lights
 * the beam, and each later state update traces it again toward a mark that a tween slides ahead.
 * One ray cast settles where the beam ends, and that point places the line, the end effect and the
 * hit box together. Leaving the state undoes what the main event switched on. A separate component
 * scrolls the line's texture.
 */
#include "enemies/bosses/KingBeam.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/IMovement.h"
#include "engine/content/Fields.h"
#include "engine/effects/LineView.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace XLQ::Enemies {
namespace {

/// How far under the king's centre the beam sweeps, how far ahead, and in how long.
constexpr float BEAM_DROP = 3, BEAM_REACH = 30, SWEEP_TIME = 2;
/// How far a beam is followed.
constexpr float BEAM_LENGTH = 100;

}  // namespace

void Boss2Attack3::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("startPoint", startPoint)("impactableLayer", impactableLayer)("lazerLine", lazerLine)(
        "targetLazer", targetLazer)("skillImpacter", skillImpacter)("lazerSize", lazerSize)("beamStart", beamStart)(
        "beamEnd", beamEnd);
}

void Boss2Attack3::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) {
        skillImpacter->Init(this);
        impacterBox = skillImpacter->Owner().GetComponent<Engine::BoxCollider>();
    }
    InitLazer();
}

void Boss2Attack3::InitLazer() {
    if (lazerLine) lazerLine->SetEnabled(false);
}

void Boss2Attack3::EnterState() {
    CharacterSkill::EnterState();
    movement->MoveWithSpeed(0, 0);
    isLazerCasted = false;
}

void Boss2Attack3::OnTriggerMainEvent() {
    isLazerCasted = true;
    // With the centre at (10, 5) and a direction of -1, the mark slides from (10, 2) to (-20, 2).
    const Engine::Vec2 from = componentManager->CenterPosition() - Engine::Vec2{0, BEAM_DROP};
    const Engine::Vec2 to = from + Engine::Vec2{BEAM_REACH * float(movement->Direction()), 0};
    if (targetLazer) {
        targetLazer->SetPosition(from);
        sweep = Engine::Tween::Move(*targetLazer, to, SWEEP_TIME);
    }
    if (lazerLine) lazerLine->SetEnabled(true);
    if (skillImpacter) skillImpacter->SetActive(true);
    if (beamStart) beamStart->Play();
    if (beamEnd) beamEnd->SetActive(true);
    // Traced at once, so the line and box just switched on don't keep the last cast's shape until
    // the next update.
    UpdateLazer();
}

void Boss2Attack3::UpdateState(float dt) {
    CharacterSkill::UpdateState(dt);
    if (isLazerCasted) UpdateLazer();
}

void Boss2Attack3::UpdateLazer() {
    if (!startPoint || !targetLazer) return;
    const Engine::Vec2 from = startPoint->Position(), aim = targetLazer->Position() - from;
    // The mark is the end point when the ray meets nothing; a hit beyond the mark makes the beam
    // longer than that.
    hitPoint = targetLazer->Position();
    // Normalizing a zero vector would divide by zero.
    if (glm::length(aim) > 0)
        if (const auto hit = Engine::Physics::Raycast(from, glm::normalize(aim), BEAM_LENGTH, impactableLayer))
            hitPoint = hit->point;
    if (lazerLine) lazerLine->SetPoints(from, hitPoint);
    if (beamEnd) beamEnd->GetTransform().SetPosition(hitPoint);
    const Engine::Vec2 beam = hitPoint - from;
    lazerSize.x = glm::length(beam);
    if (!skillImpacter || !impacterBox) return;
    impacterBox->SetSize({lazerSize.x, lazerSize.y});
    // Half the length puts a beam of 8 at 0 to 8 from the start point, not -4 to 4.
    impacterBox->SetOffset({lazerSize.x * 0.5f, 0});
    // The box's object hangs under the king, who is mirrored when he faces left.
    auto& box = skillImpacter->GetTransform();
    box.SetPosition(from);
    // Facing left, a beam of (-4, -4) gives atan2(-4, 4), so -45 degrees, which the mirroring
    // turns down to the left.
    box.SetLocalRotation(glm::degrees(std::atan2(beam.y, beam.x * float(movement->Direction()))));
}

void Boss2Attack3::ExitState() {
    CharacterSkill::ExitState();
    StopCastingLazer();
}

void Boss2Attack3::StopCastingLazer() {
    // Runs on an exit before the main event too, when this cast has no sweep yet.
    sweep.Kill();
    if (lazerLine) lazerLine->SetEnabled(false);
    isLazerCasted = false;
    if (skillImpacter) skillImpacter->SetActive(false);
    if (beamStart) beamStart->Stop();
    if (beamEnd) beamEnd->SetActive(false);
}

void Boss2Attack3::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void DemoLazer::OnCreated() {
    lineRenderer = Owner().GetComponent<Engine::LineView>();
}

void DemoLazer::OnEnabled() {
    if (lineRenderer) StartRoutine(Flow());
}

Engine::Routine DemoLazer::Flow() {
    while (true) {
        co_await Engine::NextFrame();
        // Scaled by frame time, so the flow keeps its pace at any frame rate.
        lineRenderer->SetTextureOffset(lineRenderer->TextureOffset() - Engine::Time::Delta());
    }
}

}  // namespace XLQ::Enemies
