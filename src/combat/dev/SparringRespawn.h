#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace XLQ::Combat {
class CharacterComponenManager;
}

namespace XLQ::Combat::Dev {

/// Brings a developer's sparring unit back to its post some seconds after it has died, through its hub's revival,
/// so that a scene of them keeps fighting.
class SparringRespawn final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnDied(CharacterComponenManager& unit);

    float delay = 3;  ///< Seconds after the death.
    Engine::Vec2 post{0};
};

}  // namespace XLQ::Combat::Dev
