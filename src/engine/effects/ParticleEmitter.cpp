/*
 * Simulates small sprites and draws them. Each late frame moves the particles in the air, drops
 * the expired ones, and then emits new ones from the rate and the bursts. `Begin` only raises
 * flags and resets the clock; the first late frame after it fixes the origin and prewarms.
 * Particles are kept in world space, or in the object's space when `local` is set, and spawning,
 * drawing and bounds must agree on that.
 */
#include "engine/effects/ParticleEmitter.h"

#include <cmath>

#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr float prewarmStep = 0.05f;

// Visits the object itself and then everything below it, switched on or not. `visit` is copied at
// each level, so a visitor that gathers a result must capture it by reference.
template <class Visit>
void ForEachEmitterWithin(const SceneObject& object, Visit visit) {
    if (const auto emitter = object.GetComponent<ParticleEmitter>()) visit(*emitter);
    for (int i = 0; i < object.ChildCount(); ++i) ForEachEmitterWithin(object.Child(i), visit);
}

float DegreesOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("playOnEnable", playOnEnable)("loop", loop)("prewarm", prewarm)("realTime", realTime);
    fields("duration", duration)("rate", rate)("bursts", bursts)("maxParticles", maxParticles);
    fields("sprite", sprite)("box", box)("radius", radius)("direction", direction)("speed", speed);
    fields("lifetime", lifetime)("size", size)("rotation", rotation)("spin", spin)("tints", tints);
    fields("local", local)("faceMotion", faceMotion)("gravity", gravity)("drag", drag);
    fields("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife);
    fields.Action("Play", this, &ParticleEmitter::Play).Action("Stop", this, &ParticleEmitter::Stop);

    const auto isInCycle = [&](const Burst& burst) { return burst.time >= 0 && burst.time < duration; };
    // The simulation leans on these checks: `EmitBursts` steps by `duration` and would never end
    // at zero, and `age / lifetime` needs a positive divisor.
    fields.Check(duration > 0, "duration", "must be positive");
    fields.Check(maxParticles > 0, "maxParticles", "must be positive");
    fields.Check(lifetime.min > 0 && lifetime.max >= lifetime.min, "lifetime", "must be positive, the least first");
    fields.Check(std::ranges::all_of(bursts, isInCycle), "bursts", "must come before the end of the duration");
}

void ParticleEmitter::Play() {
    ForEachEmitterWithin(Owner(), [](ParticleEmitter& emitter) { emitter.Begin(); });
}

void ParticleEmitter::Stop() {
    ForEachEmitterWithin(Owner(), [](ParticleEmitter& emitter) { emitter.isEmitting = false; });
}

void ParticleEmitter::Clear() {
    ForEachEmitterWithin(Owner(), [](ParticleEmitter& emitter) { emitter.particles.clear(); });
}

bool ParticleEmitter::IsPlaying() const {
    bool isPlaying = false;
    ForEachEmitterWithin(Owner(), [&](const ParticleEmitter& emitter) {
        isPlaying |= emitter.IsLive() && (emitter.isEmitting || !emitter.particles.empty());
    });
    return isPlaying;
}

void ParticleEmitter::OnEnabled() {
    Drawable::OnEnabled();
    if (playOnEnable) Begin();
}

void ParticleEmitter::OnDisabled() {
    Drawable::OnDisabled();
    isEmitting = false;
    particles.clear();
}

void ParticleEmitter::Begin() {
    // A one-shot emitter does start over here, and its particles already in the air stay.
    if (isEmitting && loop) return;
    isEmitting = isBeginning = true;
    elapsed = owedParticles = 0;
}

void ParticleEmitter::OnLateFrame(float dt) {
    if (!isEmitting && particles.empty()) return;

    // A pooled effect is often placed after it is switched on, so nothing is emitted before this point.
    if (std::exchange(isBeginning, false)) {
        // Without this, the first particles would be spread along a line from wherever the object
        // was last drawn.
        lastOrigin = GetTransform().DrawPosition();
        // Running for the longest lifetime is enough to fill the air, as anything emitted earlier
        // would be gone by now.
        if (prewarm && loop)
            for (float warmed = 0; warmed < lifetime.max; warmed += prewarmStep) Advance(prewarmStep);
    }
    Advance(realTime ? Time::RealDelta() : dt);
    lastOrigin = GetTransform().DrawPosition();
}

void ParticleEmitter::Advance(float dt) {
    // A paused frame changes nothing, and `Spawn` can divide by `dt`.
    if (dt <= 0) return;
    // Emission comes last because `Spawn` already moves a new particle by its own age; moving it
    // here too would count that time twice.
    for (Particle& particle : particles) Move(particle, dt);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (isEmitting) Emit(dt);
}

void ParticleEmitter::Emit(float dt) {
    // A one-shot earns only for what is left of its cycle: at 0.9 of 1 second, a step of 0.3
    // counts as 0.1.
    owedParticles += rate * (loop ? dt : std::min(dt, duration - elapsed));
    while (owedParticles >= 1) {
        owedParticles -= 1;
        // What is still owed tells how long ago this particle was due. At a rate of 20, a step of
        // 0.125 earns 2.5: two are born, aged 0.075 and 0.025 seconds, and 0.5 carries over.
        Spawn(owedParticles / rate, dt);
    }
    // Bursts are matched against the span from `elapsed` to `elapsed + dt`, so this comes before
    // the clock advances.
    EmitBursts(dt);

    elapsed += dt;
    if (elapsed < duration) return;
    elapsed = std::fmod(elapsed, duration);
    isEmitting = loop;
}

void ParticleEmitter::EmitBursts(float dt) {
    for (const Burst& burst : bursts) {
        // The span includes its start but not its end, so no burst fires twice. With a duration of
        // 1, a burst at 0.1 and a loop going from 0.9 to 1.2, 0.1 is passed over and 1.1 fires;
        // the next frame starts at 0.2.
        for (float due = burst.time; due < elapsed + dt; due += duration) {
            if (due >= elapsed)
                for (int i = 0; i < burst.count; ++i) Spawn(0, dt);
            if (!loop) break;
        }
    }
}

void ParticleEmitter::Spawn(float age, float dt) {
    // At the limit the particle is dropped, not postponed, so no backlog builds up.
    if (ParticleCount() >= maxParticles) return;

    Affine frame;
    if (!local) {
        frame = GetTransform().DrawMatrix();
        // A fast object leaves an even trail this way: age 0 is born at the present origin, and
        // age `dt` at that of the previous frame.
        frame.origin = Lerp(frame.origin, lastOrigin, std::min(age / dt, 1.0f));
    }
    // A mirrored object turns its particles the other way, so rotation and spin change sign here
    // and `Placement` flips the picture.
    const bool isMirrored = frame.Determinant() < 0;
    const float turnSign = isMirrored ? -1.0f : 1.0f;
    const Vec2 heading = Affine::From({0, 0}, direction.Pick()).xAxis;

    // Size follows the square root of the area scale: an object scaled by 2 and 8 enlarges
    // particles 4 times. A local particle gets the identity frame, since `Draw` applies the
    // object's transform later.
    Particle particle{
        .position = frame.Point(PickBirthplace(heading)),
        .velocity = frame.Direction(heading) * speed.Pick(),
        .age = 0,
        .lifetime = lifetime.Pick(),
        .size = size.Pick() * std::sqrt(std::abs(frame.Determinant())),
        .rotation = DegreesOf(frame.xAxis) + turnSign * rotation.Pick(),
        .spin = turnSign * spin.Pick(),
        .isMirrored = isMirrored,
        .tint = tints.empty() ? Engine::Color{} : tints[Random::Cosmetic().Range(0, static_cast<int>(tints.size()))],
    };
    Move(particle, age);
    particles.push_back(particle);
}

Vec2 ParticleEmitter::PickBirthplace(Vec2 heading) const {
    constexpr FloatRange across{-0.5f, 0.5f};
    const Vec2 inBox{across.Pick(), across.Pick()};
    return inBox * box + heading * radius.Pick();
}

void ParticleEmitter::Move(Particle& particle, float dt) const {
    particle.age += dt;
    // Dividing keeps drag stable at long steps: a drag of 4 over 0.5 seconds leaves a third of the
    // speed, where multiplying by `1 - drag * dt` would reverse it.
    particle.velocity = (particle.velocity + gravity * dt) / (1 + drag * dt);
    particle.position += particle.velocity * dt;
    particle.rotation += particle.spin * dt;
}

Affine ParticleEmitter::Placement(const Particle& particle) const {
    // Dividing by the sprite's width makes `size` the drawn width: size 2 with a sprite 0.5 wide
    // gives a scale of 4.
    const float scale = particle.size * sizeOverLife.At(particle.age / particle.lifetime) / sprite.Size().x;
    const float degrees = faceMotion ? DegreesOf(particle.velocity) : particle.rotation;
    return Affine::From(particle.position, degrees, {scale, particle.isMirrored ? -scale : scale});
}

void ParticleEmitter::Draw(Painter& painter) {
    if (!sprite) return;
    // Read before the loop, because `SetTransform` replaces the painter's transform for each
    // particle.
    const Affine frame = local ? painter.GetTransform() : Affine{};
    for (const Particle& particle : particles) {
        painter.SetTransform(frame * Placement(particle));
        painter.DrawSprite(sprite, sprite.Bounds(), particle.tint * colorOverLife.At(particle.age / particle.lifetime));
    }
}

std::optional<Rect> ParticleEmitter::LocalBounds() const {
    if (particles.empty() || !sprite) return Rect{};

    const Rect picture = sprite.Bounds();
    // The distance from the sprite's origin to its farthest possible corner, per unit of size.
    // Used as a radius, it covers the picture at any rotation.
    const float reachPerSize = glm::length(glm::max(-picture.min, picture.max)) / sprite.Size().x;
    Rect bounds{particles.front().position, particles.front().position};
    for (const Particle& particle : particles) {
        const float reach = reachPerSize * particle.size * sizeOverLife.At(particle.age / particle.lifetime);
        bounds = {glm::min(bounds.min, particle.position - reach), glm::max(bounds.max, particle.position + reach)};
    }
    return local ? bounds : GetTransform().DrawMatrix().Inverse().Bounds(bounds);
}

}  // namespace Engine
