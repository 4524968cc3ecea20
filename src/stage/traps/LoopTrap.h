#pragma once

#include "stage/traps/Trap.h"

namespace Engine {
class AudioSource;
}

namespace XLQ::Gameplay {

/// Spikes that come and go for the whole stage: `delayActive` seconds after they are switched on they are up for
/// `activeDuration` seconds, then down for `deactiveDuration`, and so on. They bite only while they are up.
class LoopTrap : public Trap {
public:
    static constexpr std::string_view onActiveDamage = "OnActiveDamage";
    static constexpr std::string_view onDeactiveDamage = "OnDeactiveDamage";

    void Describe(Engine::Fields& fields) override;

    /// Each asks for the other once its phase is over.
    virtual void OnActiveDamage();
    virtual void OnDeactiveDamage();

protected:
    float delayActive = 0;
    float activeDuration = 2;
    float deactiveDuration = 2;
};

/// Spikes that spring out of their sill and vanish into it, the sill showing where they will come.
class BayChongLoop final : public LoopTrap {
public:
    void Describe(Engine::Fields& fields) override;

    void OnActiveDamage() override;
    void OnDeactiveDamage() override;
    bool IsUp() const;

private:
    void OnEnabled() override;

    Engine::Ref<Engine::Collider> damageCollider;
    Engine::Ref<Engine::SceneObject> trapVisual;
};

/// Spikes that rise out of the ground and sink back, with a sound as they come up. They bite from the moment they
/// are up until they begin to sink.
class BayChongBonLoop final : public LoopTrap {
public:
    static constexpr std::string_view raise = "Raise";
    static constexpr std::string_view hide = "Hide";
    /// Seconds that the spikes take to rise or sink.
    static constexpr float MOTION = 0.2f;

    void Describe(Engine::Fields& fields) override;

    void Raise();
    void Hide();
    void OnActiveDamage() override;
    void OnDeactiveDamage() override;
    bool IsBiting() const;

private:
    void OnCreated() override;
    void OnEnabled() override;

    Engine::Ref<Engine::Collider> damageCollider;
    Engine::Ref<Engine::Transform> trapVisual;  ///< Rises from `sunkBy` units below its place.
    Engine::Ref<Engine::AudioSource> soundTrap;
    float sunkBy = 0.8f;
    Engine::Vec2 upAt{0};
};

}  // namespace XLQ::Gameplay
