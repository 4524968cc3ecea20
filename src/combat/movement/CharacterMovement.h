#pragma once

#include <string_view>

#include "combat/movement/IMovement.h"
#include "combat/unit/IComponent.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace Engine {
class Body;
}

namespace XLQ::Combat {

/// Moves a unit's physics body, keeps its facing and probes the ground and walls with short rays each tick. The
/// facing is kept twice, as the transform's yaw (0 or -180) and as `Direction`; each tick re-reads it from the yaw, so
/// a turn applied from outside wins. States read the flags of the same tick: the hub ticks movement first.
///
/// Speeds are units per second, lengths units, durations seconds. The ray points are authored children of the unit.
class CharacterMovement : public Engine::Component, public IMovement, public IComponent {
public:
    static constexpr int left = -1;
    static constexpr int right = 1;
    /// How quickly the jump and fall states steer in the air.
    static constexpr float airSmooth = 25.0f;
    static constexpr std::string_view speedWalk = "WalkSpeed";
    static constexpr std::string_view speedChase = "ChaseSpeed";
    /// In the air, a jump against a hard wall closer than this becomes a wall jump.
    static constexpr float distanceToHardBlock = 0.4f;

    void Describe(Engine::Fields& fields) override;

    // IMovement
    int Direction() override { return direction; }
    float WalkSpeed() override { return walkSpeed; }
    float ChaseSpeed() override { return chaseSpeed; }
    float SlideSpeed() override { return slideSpeed; }
    float DashDuration() override { return dashDuration; }
    float DashCooldown() override { return 0; }
    float DashDistance() override { return dashDistance; }
    bool IsInTheAir() override { return isInTheAir; }
    bool IsHitWall() override { return isHitHardWall || isHitSoftWall; }
    bool IsHitHardWall() override { return isHitHardWall; }
    bool IsHitSoftWall() override { return isHitSoftWall; }
    bool IsStandByHole() override { return isStandByHole; }
    void SetLockGravity(bool value) override;
    void SetDirection(int dir, bool isMoveForward) override;
    void FaceToTarget(Engine::Transform* targetTransform) override;
    void FaceToTarget(Engine::Vec2 targetPosition) override;
    void ChangeSpeed(std::string_view speedName) override;
    void ChangeSpeed(float newSpeed) override { currentSpeed = newSpeed; }
    void MoveForward() override;
    void MoveToward(Engine::Vec2) override {}
    Engine::Vec2 GetDestinationMove() override { return Engine::Vec2{0}; }
    void MoveDirection(int newDirection) override { SetDirection(newDirection, true); }
    void MoveWithSpeed(float horizontalSpeed) override;
    void MoveWithSpeed(float horizontalSpeed, float verticleSpeed) override;
    void SlideOnWall() override;
    void Stop() override;
    float HorizontalVelocity() override;
    float VerticleVelocity() override;
    void Dash() override {}
    void Jump() override;
    void JumpWall() override;
    float DistanceXFromTarget(Engine::Vec2 targetPos) override;
    float DistanceYFromTarget(Engine::Vec2 targetPos) override;
    float DistanceToHardWall() override;
    void MoveTweenHorizontal(float startValue, float endValue, float duration) override;
    void MoveTweenVerticle(float startValue, float endValue, float duration) override;
    void AddForce(Engine::Vec2 force) override;
    void EnableSlideFx(bool) override {}
    bool IsDashAvailable() override { return false; }
    Engine::Vec2 PositionOnGround() override;
    void ClampFallVelocity() override {}

    // IComponent
    void OnAwake(CharacterComponenManager& hub) override;
    void OnStart() override {}
    /// Facing, ground ray, wall rays, then forward movement. The hole ray is not cast here.
    void UpdateComponent(float deltaTime) override;
    void OnWakeUp() override {}
    void OnGoSleep() override {}
    void OnReady() override {}

    bool IsMoveOn() const { return isMoveOn; }
    float CurrentSpeed() const { return currentSpeed; }

protected:
    /// 1 while the yaw is within 90 degrees of facing right, else -1.
    virtual void UpdateDirection();
    virtual void RayCastAirCheck();
    virtual void RayCastWallCheck();
    virtual void RayCastHoleCheck();
    virtual void UpdateMove();

    void SetInTheAir(bool value) { isInTheAir = value; }
    void SetHitHardWall(bool value) { isHitHardWall = value; }
    void SetHitSoftWall(bool value) { isHitSoftWall = value; }
    void SetStandByHole(bool value) { isStandByHole = value; }

    Engine::Tween tweenHorizontal, tweenVerticle;
    bool isInTheAir = false;
    bool isHitHardWall = false;
    bool isHitSoftWall = false;
    bool isStandByHole = false;  ///< Only a movement that casts the hole ray updates it.
    int direction = right;
    float currentSpeed = 0;  ///< The walk speed from wake-up on.
    bool isMoveOn = false;
    float walkSpeed = 5;
    float chaseSpeed = 7;
    float slideSpeed = 2;  ///< The fall speed down a wall.
    float dashDistance = 10;
    float dashDuration = 0.2f;
    Engine::Vec2 jumpForce{0, 600};
    Engine::Vec2 jumpWallForce{400, 400};
    Engine::Ref<Engine::Transform> rayPointAirCheck;   ///< At the feet.
    Engine::Ref<Engine::Transform> rayPointWallCheck;  ///< At the front of the body.
    Engine::Ref<Engine::Transform> rayPointHoleCheck;  ///< Ahead of the feet.
    float airRayLength = 0.1f;
    float wallRayLength = 0.35f;
    Engine::LayerMask whatIsGround, whatIsHardWall, whatIsSoftWall;
    Engine::Ref<CharacterComponenManager> componentManager;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Body> rigid2D;
    float gravity = 1;         ///< The body's gravity scale at wake-up.
    Engine::Vec2 velocity{0};  ///< Kept for subclasses, such as a sleeping enemy's.
};

}  // namespace XLQ::Combat
