#pragma once

#include <string_view>

#include "engine/scene/Math.h"

namespace Engine {
class Transform;
}

namespace XLQ::Combat {

/// How states and skills move a unit: its facing, its speed of continuous forward movement, jumps, and what the
/// rays of the latest tick found. Speeds are units per second, forces are the physics body's (they act for one step).
class IMovement {
public:
    virtual ~IMovement() = default;

    /// 1 facing right, -1 facing left.
    virtual int Direction() = 0;
    virtual float WalkSpeed() = 0;
    virtual float ChaseSpeed() = 0;
    virtual float SlideSpeed() = 0;
    /// Seconds.
    virtual float DashDuration() = 0;
    virtual float DashCooldown() = 0;
    virtual float DashDistance() = 0;
    virtual bool IsInTheAir() = 0;
    virtual bool IsHitWall() = 0;
    virtual bool IsHitHardWall() = 0;
    virtual bool IsHitSoftWall() = 0;
    virtual bool IsStandByHole() = 0;
    /// True holds the body's gravity at 0; false gives back the scale it had at wake-up.
    virtual void SetLockGravity(bool value) = 0;
    /// Faces `dir`; `isMoveForward` also switches continuous forward movement on (never off).
    virtual void SetDirection(int dir, bool isMoveForward) = 0;
    /// Nothing when the target is missing.
    virtual void FaceToTarget(Engine::Transform* targetTransform) = 0;
    virtual void FaceToTarget(Engine::Vec2 targetPosition) = 0;
    /// "WalkSpeed" or "ChaseSpeed"; any other name changes nothing.
    virtual void ChangeSpeed(std::string_view speedName) = 0;
    virtual void ChangeSpeed(float newSpeed) = 0;
    virtual void MoveForward() = 0;
    virtual void MoveToward(Engine::Vec2 position) = 0;
    virtual Engine::Vec2 GetDestinationMove() = 0;
    virtual void MoveDirection(int direction) = 0;
    /// Keeps the vertical velocity.
    virtual void MoveWithSpeed(float horizontalSpeed) = 0;
    virtual void MoveWithSpeed(float horizontalSpeed, float verticleSpeed) = 0;
    virtual void SlideOnWall() = 0;
    /// Forward movement off and no horizontal speed; a falling unit keeps falling.
    virtual void Stop() = 0;
    virtual float HorizontalVelocity() = 0;
    virtual float VerticleVelocity() = 0;
    virtual void Dash() = 0;
    /// Cancels the vertical speed first, so a jump is as high however fast the unit fell.
    virtual void Jump() = 0;
    /// Away from the wall: the caller faces that way first.
    virtual void JumpWall() = 0;
    virtual float DistanceXFromTarget(Engine::Vec2 targetPos) = 0;
    virtual float DistanceYFromTarget(Engine::Vec2 targetPos) = 0;
    /// Distance to a hard wall ahead within 3 units; 100 when there is none.
    virtual float DistanceToHardWall() = 0;
    /// Eases the horizontal (or vertical) velocity from one value to another, replacing the last such tween.
    virtual void MoveTweenHorizontal(float startValue, float endValue, float duration) = 0;
    virtual void MoveTweenVerticle(float startValue, float endValue, float duration) = 0;
    virtual void AddForce(Engine::Vec2 force) = 0;
    virtual void EnableSlideFx(bool isEnable) = 0;
    virtual bool IsDashAvailable() = 0;
    /// The ground below the feet within 100 units, or the unit's own position over a deeper pit.
    virtual Engine::Vec2 PositionOnGround() = 0;
    /// A hook that no movement fills: it never changes the fall speed.
    virtual void ClampFallVelocity() = 0;
};

}  // namespace XLQ::Combat
