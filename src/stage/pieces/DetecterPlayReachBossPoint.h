#pragma once

#include "engine/scene/Component.h"

namespace XLQ::LevelDesign {

/// The edge of a boss's ground: the first body that touches it (the hero, by its layer) tells the stage, which
/// brings the boss bar down. It fires once, and switches its own object off.
class DetecterPlayReachBossPoint final : public Engine::Component {
private:
    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace XLQ::LevelDesign
