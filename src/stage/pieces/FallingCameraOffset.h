#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Body;
class CameraFollow;
struct CameraTarget;
}  // namespace Engine

/// Lets the stage's camera look further down while the hero falls fast, so that a long drop shows where it ends.
/// A second after it is made it takes the camera's first target; falling faster than 10 units a second lowers that
/// target's offset to a fifth of the speed, at most three times the normal height below, and anything slower puts
/// the normal offset back. It stays idle when the target has no body.
class FallingCameraOffset final : public Engine::Component {
public:
    static constexpr std::string_view findCameraTarget = "FindCameraTarget";

    void FindCameraTarget();
    bool IsActive() const { return isAc; }

private:
    void OnCreated() override;
    void OnFrame(float dt) override;

    Engine::Ref<Engine::CameraFollow> cam;
    bool isAc = false;
    Engine::Ref<Engine::Body> targetRid;
    std::shared_ptr<Engine::CameraTarget> taget;
};
