/*
 * Moves the camera in each late frame towards the average of its targets. MiddleOfTargets finds
 * the goal, KeepInBounds limits it, and Chase eases each axis from the previous goal. That
 * previous goal, lastGoal, also tells gliding from jumping: while it is empty, the camera goes
 * straight to the goal.
 */
#include "engine/render/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"

namespace Engine {
namespace {

/// Eases after a goal that moved evenly during the frame. Being exact for any `dt`, it keeps a running target
/// still on the screen when frames are uneven.
float Chase(float position, float lastGoal, float goal, float lagSeconds, float dt) {
    if (lagSeconds <= 0) return goal;
    const float steadyLag = (goal - lastGoal) / dt * lagSeconds;
    // The distance to the trailing point, goal - steadyLag, fades exponentially. A goal that moves
    // 1 unit in each frame of 0.1 seconds, with a lag of 0.2, is trailed by 2 units once the
    // motion has settled.
    return goal - steadyLag + (position - lastGoal + steadyLag) * std::exp(-dt / lagSeconds);
}

}  // namespace

void CameraTarget::Describe(Fields& fields) {
    fields.Required("transform", transform)("offset", offset);
}

void CameraFollow::Describe(Fields& fields) {
    fields("targets", targets)("smoothing", smoothing)("bounds", bounds);
}

std::shared_ptr<CameraTarget> CameraFollow::AddTarget(Ref<Transform> transform, Vec2 offset) {
    return targets.emplace_back(std::make_shared<CameraTarget>(CameraTarget{transform, offset}));
}

void CameraFollow::OnLateFrame(float dt) {
    const std::optional<Vec2> middle = MiddleOfTargets();
    // Chase divides by dt, so a frame without time is skipped; a jump does not need dt and still
    // happens.
    if (!middle || (lastGoal && dt <= 0)) return;

    const Vec2 goal = KeepInBounds(*middle);
    Vec2 position = goal;
    if (lastGoal)
        for (const int axis : {0, 1})
            position[axis] = Chase(GetTransform().Position()[axis], (*lastGoal)[axis], goal[axis], smoothing[axis], dt);
    // Limited a second time, because easing may start from a position outside the bounds even when
    // the goal is inside.
    GetTransform().SetPosition(KeepInBounds(position));
    lastGoal = goal;
}

std::optional<Vec2> CameraFollow::MiddleOfTargets() const {
    Vec2 sum{0};
    float count = 0;
    for (const auto& target : targets) {
        if (!target->transform) continue;
        sum += target->transform->DrawPosition() + target->offset;
        ++count;
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

Vec2 CameraFollow::KeepInBounds(Vec2 center) const {
    if (!bounds) return center;
    // How far the centre may stray from the middle of the bounds: a level 40 wide and a view 20
    // wide leave 10 to either side. The maximum with 0 keeps the ends of the clamp in order when
    // the view is larger.
    const Vec2 play = glm::max(bounds->Size() - GetComponent<Camera>()->ViewSize(), Vec2{0}) / 2.0f;
    return glm::clamp(center, bounds->Center() - play, bounds->Center() + play);
}

}  // namespace Engine
