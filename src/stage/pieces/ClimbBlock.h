#pragma once

#include "engine/scene/Component.h"

namespace XLQ::Gameplay {

/// A ledge that the hero climbs when it runs into it: the block hands the hero, through the stage, the point where
/// the climb starts, its own place as the middle and the point where the hero stands afterwards. Bodies that take
/// no hits are ignored; the hero decides whether it faces the right way.
class ClimbBlock final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Transform> climbFrom, climbTo;
};

}  // namespace XLQ::Gameplay
