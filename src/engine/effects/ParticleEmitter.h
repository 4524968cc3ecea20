#pragma once

#include <vector>

#include "engine/effects/EffectValues.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// Throws out small sprites that move, turn, grow and fade. Lengths are in the object's own units.
/// `Play`, `Stop`, `Clear` and `IsPlaying` include the emitters on the objects below. Switching it off clears it.
class ParticleEmitter final : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// Starts emitting from the beginning, later in this frame. A loop that is already running just goes on.
    void Play();
    /// Emits no more; the particles in the air live out their lives.
    void Stop();
    /// Removes the particles in the air.
    void Clear();
    /// Whether it is emitting or still has particles.
    bool IsPlaying() const;
    /// Of this emitter alone.
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;

private:
    struct Burst {
        float time = 0;  ///< Seconds into each cycle.
        int count = 0;

        void Describe(Fields& fields) { fields("time", time).Required("count", count); }
    };

    struct Particle {
        Vec2 position, velocity;
        float age, lifetime;
        float size;
        float rotation, spin;
        bool isMirrored;
        Engine::Color tint;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame(float dt) override;

    void Begin();
    void Advance(float dt);
    void Emit(float dt);
    void EmitBursts(float dt);
    /// Adds a particle that was born `age` seconds before the end of this frame, which lasted `dt`.
    void Spawn(float age, float dt);
    void Move(Particle& particle, float dt) const;
    Vec2 PickBirthplace(Vec2 heading) const;
    Affine Placement(const Particle& particle) const;

    // When it emits.
    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;   ///< A loop starts as if it had been running for a while.
    bool realTime = false;  ///< Ignores the time scale.
    float duration = 1;     ///< Seconds of one cycle.
    float rate = 0;         ///< Particles per second.
    std::vector<Burst> bursts;
    int maxParticles = 256;

    // How a particle starts.
    Engine::Sprite sprite = Engine::Sprite::White();
    Vec2 box{0};        ///< It starts anywhere in a box of this size,
    FloatRange radius;  ///< and from there this far along its direction: a ring or a disc.
    FloatRange direction{0, 360};
    FloatRange speed{1, 1};
    FloatRange lifetime{1, 1};
    FloatRange size{1, 1};  ///< Its width; the height keeps the sprite's proportions.
    FloatRange rotation;
    FloatRange spin;                   ///< Degrees per second.
    std::vector<Engine::Color> tints;  ///< It takes one of these.

    // How it lives.
    bool local = false;       ///< Moves with the object instead of staying behind in the world.
    bool faceMotion = false;  ///< Turns the sprite's right side into the direction of flight.
    Vec2 gravity{0};          ///< Units per second squared.
    float drag = 0;           ///< The rate per second at which it loses speed.
    Ramp<float> sizeOverLife{1};
    Ramp<Engine::Color> colorOverLife;

    std::vector<Particle> particles;
    bool isEmitting = false;
    bool isBeginning = false;
    float elapsed = 0;        ///< Seconds into the cycle.
    float owedParticles = 0;  ///< What the rate has earned and is not yet a whole particle.
    Vec2 lastOrigin{0};       ///< Where the object was drawn a frame ago.
};

}  // namespace Engine
