/*
 * Makes the effect ready at start and only then subscribes to the stat holder's hit notice, so a
 * hit never reaches a copy still to be made.
 */
#include "combat/stats/HitFx.h"

#include "combat/stats/StatManager.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"

namespace XLQ::Combat {

void HitFx::Describe(Engine::Fields& fields) {
    fields("statManager", statManager)("fxTemplate", fxTemplate);
}

void HitFx::OnStarted() {
    InitFx();
    if (statManager) statManager->AddOnHitListener({this, &HitFx::PlayFx});
}

void ParticleHitFx::Describe(Engine::Fields& fields) {
    HitFx::Describe(fields);
    fields("localPos", localPos);
}

void ParticleHitFx::InitFx() {
    if (!fxTemplate) return;
    const auto fx = fxTemplate.Instantiate(Owner());
    fx->GetTransform().SetLocalPosition(localPos);
    fxHit = fx->GetComponentInChildren<Engine::ParticleEmitter>(true);
}

void ParticleHitFx::PlayFx(int /*priority*/) {
    // Stays empty when there is no template or its copy holds no emitter; hits then show nothing.
    if (fxHit) fxHit->Play();
}

}  // namespace XLQ::Combat
