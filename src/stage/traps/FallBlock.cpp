/*
 * Moves the block through rest, tremble, fall and return, with `isFalling` set from the first
 * touch until `ResetBlock`. Each stage schedules the next by a delayed call, and a revival of the
 * hero cuts in by calling `ResetBlock` directly.
 */
#include "stage/traps/FallBlock.h"

#include "combat/NotImplemented.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/GameplayController.h"

namespace XLQ::Gameplay {

void FallBlock::Describe(Engine::Fields& fields) {
    fields.Required("rigid2D", rigid2D)("visual", visual)("idleTime", idleTime);
    fields.Action("DisableObject", this, &FallBlock::DisableObject);
}

void FallBlock::OnCreated() {
    // Taken once, before the block can move; every reset returns to this point.
    originPos = GetTransform().Position();
    GameplayController::onPlayerRevival.Add(this, &FallBlock::GameplayControllerOnOnPlayerRevival);
    rigid2D->SetKind(Engine::BodyKind::Kinematic);
}

void FallBlock::OnTriggerEnter(Engine::Collider&) {
    OnContact();
}

void FallBlock::OnCollisionEnter(const Engine::Collision&) {
    OnContact();
}

void FallBlock::OnContact() {
    // Touches during the tremble or the fall are ignored, so they neither restart the timer nor
    // start a second tremble.
    if (isFalling) return;
    isFalling = true;
    CallLater(starFalling, idleTime, [this] { StartFalling(); });
    if (visual) StartRoutine(Tremble());
}

Engine::Routine FallBlock::Tremble() {
    const Engine::Vec2 rest = visual->LocalPosition();
    auto& random = Engine::Random::Cosmetic();
    // Each offset is added to `rest`, not to the last position, so the visual can't drift away.
    // With an `idleTime` of 0.5 it takes 13 steps of 0.04 s; a reset clears `isFalling` and ends
    // it sooner.
    for (float shaken = 0; shaken < idleTime && isFalling; shaken += 0.04f) {
        visual->SetLocalPosition(rest + Engine::Vec2(random.Range(-0.04f, 0.04f), random.Range(-0.02f, 0.02f)));
        co_await Engine::Seconds(0.04f);
    }
    visual->SetLocalPosition(rest);
}

void FallBlock::StartFalling() {
    rigid2D->SetKind(Engine::BodyKind::Dynamic);
    CallLater(resetBlock, RESET_DELAY, [this] { ResetBlock(); });
}

void FallBlock::ResetBlock() {
    // A revival can come in mid-cycle. A drop still pending would otherwise let go of a block that
    // nobody has touched since its return.
    CancelAllCalls();
    // Clears the speed gathered in the fall before the body is put back and held still.
    rigid2D->SetVelocity({0, 0});
    GetTransform().SetPosition(originPos);
    rigid2D->SetKind(Engine::BodyKind::Kinematic);
    isFalling = false;
    // Brings the block back if `DisableObject` switched it off meanwhile.
    Owner().SetActive(true);
}

void FallBlock::GameplayControllerOnOnPlayerRevival(int) {
    ResetBlock();
}

void FallBlock::DisableObject() {
    Owner().SetActive(false);
}

Segment::SegmentObjectType FallBlock::Type() const {
    throw Combat::NotImplementedError("A falling block's kind");
}

void FallBlock::Spawn() {
    throw Combat::NotImplementedError("Spawning a falling block");
}

void FallBlock::OnActive() {
    throw Combat::NotImplementedError("A falling block's active step");
}

void FallBlock::OnImpact() {
    throw Combat::NotImplementedError("A falling block's impact");
}

}  // namespace XLQ::Gameplay
