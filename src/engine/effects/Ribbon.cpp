#include "engine/effects/Ribbon.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float longestStep = 1.0f / 120;
/// A pin that moves farther than this in one frame was put elsewhere; it did not travel.
constexpr float teleportDistance = 6;
/// How much of the pull on a knot is felt by the one before it. Without it the free end cracks like a whip.
constexpr float pullBack = 0.9f;

Vec2 DirectionOrDown(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec2(0, -1);
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("length", length)("segments", segments)("width", width);
    fields("gravity", gravity)("drag", drag);
    fields("externalAcceleration", externalAcceleration)("randomAcceleration", randomAcceleration);
    fields.Check(segments > 0, "segments", "must be positive");
}

Vec2 Ribbon::Tip() const {
    return knots.empty() ? GetTransform().DrawPosition() : knots.back().position;
}

void Ribbon::OnDisabled() {
    Drawable::OnDisabled();
    knots.clear();
}

void Ribbon::OnLateFrame(float dt) {
    const Vec2 pin = GetTransform().DrawPosition();
    if (knots.empty() || glm::distance(pin, knots.front().position) > teleportDistance) Settle(pin);

    const Vec2 lastPin = knots.front().position;
    const float steps = std::ceil(dt / longestStep);
    for (float step = 1; step <= steps; ++step) Simulate(Lerp(lastPin, pin, step / steps), dt / steps);
}

void Ribbon::Settle(Vec2 pin) {
    const Vec2 reach = DirectionOrDown(gravity + externalAcceleration) * length;
    knots.resize(segments + 1);
    for (std::size_t i = 0; i < knots.size(); ++i) knots[i] = {pin + reach * Along(i), Vec2{0}};
    gustTime = Random::Cosmetic().Range(0.0f, 10.0f);
}

// Each knot moves freely and is then drawn to its distance from the one before, so the cloth never stretches.
void Ribbon::Simulate(Vec2 pin, float dt) {
    gustTime += dt;
    knots.front() = {pin, Vec2{0}};
    for (std::size_t i = 1; i < knots.size(); ++i) {
        Knot& knot = knots[i];
        Knot& leader = knots[i - 1];
        const Vec2 acceleration = gravity + externalAcceleration + Gust(Along(i));
        const Vec2 free = knot.position + (knot.velocity + acceleration * dt) / (1 + drag * dt) * dt;
        const Vec2 held = leader.position + DirectionOrDown(free - leader.position) * length * Along(1);
        leader.velocity -= (held - free) * pullBack / dt;
        knot = {held, (held - knot.position) / dt};
    }
}

// Waves of unrelated pace that run from the pin to the free end.
Vec2 Ribbon::Gust(float along) const {
    const auto wave = [&](float pace, float crests) { return std::sin(gustTime * pace - along * crests); };
    return randomAcceleration * Vec2(wave(5.3f, 4) + wave(12.1f, 7), wave(9.7f, 8) + wave(3.1f, 3));
}

void Ribbon::Draw(Painter& painter) {
    strip.clear();
    for (std::size_t i = 0; i < knots.size(); ++i)
        strip.push_back({knots[i].position, width.At(Along(i)), Along(i), {}});
    painter.SetTransform({});
    DrawStrip(painter, sprite, strip);
}

}  // namespace Engine
