#include "stage/traps/LazerTrap.h"

#include "engine/content/Fields.h"
#include "engine/effects/LineView.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Gameplay {

void LazerTrap::Describe(Engine::Fields& fields) {
    LaserBeam::Describe(fields);
    fields("duration", duration)("cooldown", cooldown)("warningTime", warningTime)("warningSize", warningSize)(
        "castSize", castSize)("beamStart", beamStart);
}

void LazerTrap::OnCreated() {
    InitLazer();
    if (cooldown > 0)
        StartRoutine(Active());
    else
        EnableLazer(true, true);
}

Engine::Routine LazerTrap::Active() {
    for (;;) {
        EnableLazer(true, false);
        co_await Engine::Seconds(warningTime);
        EnableLazer(true, true);
        co_await Engine::Seconds(duration);
        EnableLazer(false, false);
        co_await Engine::Seconds(cooldown);
    }
}

void LazerTrap::EnableLazer(bool isEnable, bool castDamage) {
    SetEnabled(isEnable);
    lazerLine->SetEnabled(isEnable);
    isCastDamage = castDamage;
    lazerLine->SetWidth(castDamage ? castSize : warningSize);
    if (isEnable) {
        if (beamStart) beamStart->Play();
        if (castDamage && beamEnd) beamEnd->Owner().SetActive(true);
        // Drawn where it stops from its first frame, not from wherever the last cycle left it.
        CastBeam(false);
    } else {
        if (beamStart) beamStart->Stop();
        if (beamEnd) beamEnd->Owner().SetActive(false);
    }
}

void LazerTrap::OnUpdate(float dt) {
    // A frame of a paused game has no length: the beam holds still and hurts no one.
    CastBeam(isCastDamage && dt > 0);
    UpdateLazerVisual(dt);
}

}  // namespace XLQ::Gameplay
