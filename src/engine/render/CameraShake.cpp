/*
 * Runs overlapping shakes and gives the camera the sum of their offsets and rolls. Shake adds a
 * running copy of a preset; each late frame drops those that are over, advances the rest and shows
 * the sum. The camera holds what it was last given, so the end of a shake has to be written to it
 * too.
 */
#include "engine/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace Engine {

void ShakePreset::Describe(Fields& fields) {
    fields("strength", strength)("duration", duration)("vibrato", vibrato)("randomness", randomness);
    fields("smoothness", smoothness)("initialAngle", initialAngle)("rotation", rotation);
    fields("ignoreTimeScale", ignoreTimeScale);
}

void CameraShake::Describe(Fields& fields) {
    fields("preset", ownPreset).Action("Play", this, &CameraShake::Play);
}

void CameraShake::ShakeMain(const ShakePreset& preset) {
    if (const auto camera = Camera::Main())
        if (const auto shaker = camera->GetComponent<CameraShake>()) shaker->Shake(preset);
}

void CameraShake::Shake(const ShakePreset& preset) {
    // A duration of 0 is refused because Advance divides by it.
    if (!IsLive() || preset.duration <= 0) return;
    const float angle = preset.initialAngle < 0 ? Random::Cosmetic().Range(0.0f, 360.0f) : preset.initialAngle;
    shakes.push_back({.preset = preset, .angle = angle});
}

void CameraShake::OnDisabled() {
    shakes.clear();
    // With the list empty this writes zeros, so the picture does not stay displaced.
    ShowShakes();
}

void CameraShake::OnLateFrame(float dt) {
    if (shakes.empty()) return;
    // Dropped before the sum is shown, so that the frame which removes the last shake still resets
    // the camera; later frames return early.
    std::erase_if(shakes, [](const Running& shake) { return shake.IsOver(); });
    for (Running& shake : shakes) shake.Advance(shake.preset.ignoreTimeScale ? Time::RealDelta() : dt);
    ShowShakes();
}

void CameraShake::ShowShakes() {
    Vec2 offset{0};
    float roll = 0;
    for (const Running& shake : shakes) {
        offset += shake.offset;
        roll += shake.roll;
    }
    if (const auto camera = GetComponent<Camera>()) camera->SetShake(offset, roll);
}

void CameraShake::Running::Advance(float dt) {
    if (dt <= 0) return;

    const auto swings = static_cast<float>(std::max(preset.vibrato, 1));
    // Uses the time before this frame, so the first frame always belongs to swing 0. With a
    // duration of 0.5 and 10 swings, 0.12 seconds falls in swing 2. A long frame may pass over
    // swings but turns only once.
    if (const auto due = static_cast<int>(elapsed / preset.duration * swings); due != swing) {
        swing = due;
        // Half a turn sends the picture back; a randomness of 0.1 strays from that by up to 18
        // degrees.
        angle += 180 + preset.randomness * Random::Cosmetic().Range(-180.0f, 180.0f);
        rollSign = -rollSign;
    }
    elapsed += dt;

    // Of 10 swings, number 0 has full power and number 5 half. From number 10 on it is 0, and the
    // picture eases back to rest.
    const float power = std::max(1 - static_cast<float>(swing) / swings, 0.0f);
    const float catchUp = preset.smoothness > 0 ? 1 - std::exp(-dt / preset.smoothness) : 1;
    offset = Lerp(offset, Affine::From({0, 0}, angle).xAxis * preset.strength * power, catchUp);
    roll = Lerp(roll, rollSign * preset.rotation * power, catchUp);
}

bool CameraShake::Running::IsOver() const {
    constexpr float unseen = 0.002f;
    // The smoothing leaves a remainder when the duration ends, and dropping the shake at once
    // would make the picture jump.
    return elapsed >= preset.duration && glm::length(offset) < unseen && std::abs(roll) < unseen;
}

}  // namespace Engine
