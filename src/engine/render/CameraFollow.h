#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Something that the camera keeps in view. Whoever holds it may change the offset at any time.
struct CameraTarget {
    Ref<Transform> transform;
    Vec2 offset{0};

    void Describe(Fields& fields);
};

/// Moves the camera on its object after the middle of its targets, as they are drawn, and keeps the view inside the
/// level. It jumps to the first target it ever gets, and glides from then on.
class CameraFollow final : public Component {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<CameraTarget> AddTarget(Ref<Transform> transform, Vec2 offset = {0, 0});
    void RemoveAllTargets() { targets.clear(); }
    const std::vector<std::shared_ptr<CameraTarget>>& Targets() const { return targets; }

    /// The part of the world that may be seen. Where it is smaller than the view, it is centred.
    void SetBounds(std::optional<Rect> value) { bounds = value; }
    std::optional<Rect> Bounds() const { return bounds; }
    /// Jumps to the targets later in this frame, instead of gliding.
    void Snap() { lastGoal.reset(); }

private:
    void OnLateFrame(float dt) override;

    std::optional<Vec2> MiddleOfTargets() const;
    Vec2 KeepInBounds(Vec2 center) const;

    std::vector<std::shared_ptr<CameraTarget>> targets;
    Vec2 smoothing{0.15f, 0.2f};  ///< Seconds that the camera lags behind, along each axis.
    std::optional<Rect> bounds;

    std::optional<Vec2> lastGoal;
};

}  // namespace Engine
