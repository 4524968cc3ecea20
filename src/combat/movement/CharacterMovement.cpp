/*
 * Turns movement commands into velocities and forces on one physics body, and casts short rays for
 * the ground and wall flags. `OnAwake` must run first, since the other methods work through the
 * transform and body it fetches. A tick settles the facing, probes along it and then, while
 * `isMoveOn` is set, writes the horizontal velocity again. `direction`, `currentSpeed` and
 * `isMoveOn` carry a command over to later ticks; the jumps, the slide and the plain speed setters
 * act on the body at once.
 */
#include "combat/movement/CharacterMovement.h"

#include <cmath>

#include "combat/unit/CharacterComponenManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

namespace XLQ::Combat {

void CharacterMovement::Describe(Engine::Fields& fields) {
    fields("walkSpeed", walkSpeed)("chaseSpeed", chaseSpeed)("slideSpeed", slideSpeed)("dashDistance", dashDistance)(
        "dashDuration", dashDuration)("jumpForce", jumpForce)("jumpWallForce", jumpWallForce)(
        "rayPointAirCheck", rayPointAirCheck)("rayPointWallCheck", rayPointWallCheck)(
        "rayPointHoleCheck", rayPointHoleCheck)("airRayLength", airRayLength)("wallRayLength", wallRayLength)(
        "whatIsGround", whatIsGround)("whatIsHardWall", whatIsHardWall)("whatIsSoftWall", whatIsSoftWall);
}

void CharacterMovement::OnAwake(CharacterComponenManager& hub) {
    componentManager = hub;
    trans = hub.Transform();
    rigid2D = hub.Rigid2D();
    // Taken before anything here can lock gravity, so that `SetLockGravity(false)` has the unit's
    // own scale to give back.
    gravity = rigid2D->GravityScale();
    currentSpeed = walkSpeed;
}

// The facing comes first because the wall rays and `MoveForward` both take their sign from
// `direction`. After an outside turn, another order would probe or push the old way for one tick.
void CharacterMovement::UpdateComponent(float /*deltaTime*/) {
    UpdateDirection();
    RayCastAirCheck();
    RayCastWallCheck();
    UpdateMove();
}

void CharacterMovement::UpdateDirection() {
    // The yaw is read as it turns the object: 300 faces right like -60, and exactly 90 counts as turned away.
    const float yaw = std::remainder(trans->Yaw(), 360.0f);
    direction = std::abs(yaw) < 90 ? right : left;
}

void CharacterMovement::RayCastAirCheck() {
    isInTheAir = !Engine::Physics::Raycast(rayPointAirCheck->Position(), {0, -1}, airRayLength, whatIsGround);
}

void CharacterMovement::RayCastWallCheck() {
    // With `direction` -1 the ray runs toward negative x, so a wall behind the unit is not
    // reported.
    const Engine::Vec2 origin = rayPointWallCheck->Position(), ahead{float(direction), 0};
    // One cast per mask, so both flags can be true in the same tick.
    isHitHardWall = Engine::Physics::Raycast(origin, ahead, wallRayLength, whatIsHardWall).has_value();
    isHitSoftWall = Engine::Physics::Raycast(origin, ahead, wallRayLength, whatIsSoftWall).has_value();
}

void CharacterMovement::RayCastHoleCheck() {
    // Shares `airRayLength` with the ground check, so tuning that length changes both probes.
    isStandByHole = !Engine::Physics::Raycast(rayPointHoleCheck->Position(), {0, -1}, airRayLength, whatIsGround);
}

void CharacterMovement::UpdateMove() {
    if (isMoveOn) MoveForward();
}

void CharacterMovement::SetLockGravity(bool value) {
    // Locking twice is harmless: the scale comes from the stored `gravity`, not from the body's
    // present value.
    rigid2D->SetGravityScale(value ? 0 : gravity);
}

void CharacterMovement::SetDirection(int dir, bool isMoveForward) {
    // Left gives 180 * -1 = -180, which `UpdateDirection` reads back as left. Setting `direction`
    // as well lets a `MoveForward` or `JumpWall` later in the same tick use the new facing.
    trans->SetYaw(dir == right ? 0.0f : 180.0f * float(dir));
    direction = dir;
    if (isMoveForward) isMoveOn = true;
}

void CharacterMovement::FaceToTarget(Engine::Transform* targetTransform) {
    if (!targetTransform) return;
    // A target at exactly the unit's x counts as left, here and in the overload below.
    SetDirection(targetTransform->Position().x > trans->Position().x ? right : left, false);
}

void CharacterMovement::FaceToTarget(Engine::Vec2 targetPosition) {
    SetDirection(trans->Position().x < targetPosition.x ? right : left, false);
}

// Touches no velocity itself: the new speed shows at the next `MoveForward`.
void CharacterMovement::ChangeSpeed(std::string_view speedName) {
    if (speedName == speedWalk)
        currentSpeed = walkSpeed;
    else if (speedName == speedChase)
        currentSpeed = chaseSpeed;
}

void CharacterMovement::MoveForward() {
    MoveWithSpeed(currentSpeed * float(direction));
}

void CharacterMovement::MoveWithSpeed(float horizontalSpeed) {
    rigid2D->SetVelocity({horizontalSpeed, rigid2D->Velocity().y});
}

void CharacterMovement::MoveWithSpeed(float horizontalSpeed, float verticleSpeed) {
    rigid2D->SetVelocity({horizontalSpeed, verticleSpeed});
}

void CharacterMovement::SlideOnWall() {
    rigid2D->SetVelocity({rigid2D->Velocity().x, -slideSpeed});
}

void CharacterMovement::Stop() {
    // Without clearing the flag, the next tick's `UpdateMove` would set the unit going again.
    isMoveOn = false;
    MoveWithSpeed(0);
}

float CharacterMovement::HorizontalVelocity() {
    return rigid2D->Velocity().x;
}

float CharacterMovement::VerticleVelocity() {
    return rigid2D->Velocity().y;
}

void CharacterMovement::Jump() {
    // Without the fall speed, a jump rises as high however fast the unit was falling.
    rigid2D->SetVelocity({rigid2D->Velocity().x, 0});
    rigid2D->AddForce(jumpForce);
}

void CharacterMovement::JumpWall() {
    // The sign follows the facing: 400 becomes -400 when the unit faces left.
    const float away = jumpWallForce.x * float(direction);
    rigid2D->SetVelocity({away, 0});
    rigid2D->AddForce({away, jumpWallForce.y});
}

void CharacterMovement::AddForce(Engine::Vec2 force) {
    rigid2D->AddForce(force);
}

float CharacterMovement::DistanceXFromTarget(Engine::Vec2 targetPos) {
    return std::abs(targetPos.x - trans->Position().x);
}

float CharacterMovement::DistanceYFromTarget(Engine::Vec2 targetPos) {
    return std::abs(targetPos.y - trans->Position().y);
}

float CharacterMovement::DistanceToHardWall() {
    const Engine::Vec2 origin = rayPointWallCheck->Position();
    // Reaches 3 units instead of `wallRayLength`, so a wall can be measured before the unit
    // touches it. The 100 for a miss lies beyond that reach, so a "closer than" test fails without
    // a special case.
    const auto hit = Engine::Physics::Raycast(origin, {float(direction), 0}, 3, whatIsHardWall);
    return hit ? std::abs(hit->point.x - origin.x) : 100.0f;
}

Engine::Vec2 CharacterMovement::PositionOnGround() {
    const auto hit = Engine::Physics::Raycast(rayPointAirCheck->Position(), {0, -1}, 100, whatIsGround);
    return hit ? hit->point : trans->Position();
}

void CharacterMovement::MoveTweenHorizontal(float startValue, float endValue, float duration) {
    // Two live tweens on one axis would overwrite each other's speed. While `isMoveOn` is set,
    // `UpdateMove` writes this axis too.
    tweenHorizontal.Kill();
    tweenHorizontal = Engine::Tween::Value(*this, startValue, endValue, duration, [this](float speed) {
        rigid2D->SetVelocity({speed, rigid2D->Velocity().y});
    });
}

void CharacterMovement::MoveTweenVerticle(float startValue, float endValue, float duration) {
    tweenVerticle.Kill();
    tweenVerticle = Engine::Tween::Value(*this, startValue, endValue, duration, [this](float speed) {
        // Reads the horizontal velocity afresh at each step, so both tweens can run side by side.
        rigid2D->SetVelocity({rigid2D->Velocity().x, speed});
    });
}

}  // namespace XLQ::Combat
