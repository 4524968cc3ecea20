/*
 * Slides a laser between two points and casts its beam in each physics step. Setup stores the
 * transform before it picks the first target, because picking one measures the range from that
 * transform. Each frame then moves the laser first and updates the visual after.
 */
#include "stage/traps/MovableLazer.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Gameplay {

void MovableLazer::Describe(Engine::Fields& fields) {
    LaserBeam::Describe(fields);
    fields.Required("dest1", dest1).Required("dest2", dest2)("moveSpeed", moveSpeed);
}

void MovableLazer::OnCreated() {
    trans = GetTransform();
    InitLazer();
    // The points are authored below the laser; moved beside it, they stay where they are while it slides.
    for (const auto& point : {dest1, dest2})
        point->Owner().SetParent(Owner().Parent(), Engine::SceneObject::Keep::World);
    SelectDest();
}

void MovableLazer::SelectDest() {
    // `currentDest` starts out empty, so the first call picks `dest1`.
    currentDest = currentDest == dest1 ? dest2 : dest1;
    minRangeToDest = RangeToDest();
}

float MovableLazer::RangeToDest() const {
    return glm::distance(trans->Position(), currentDest->Position());
}

void MovableLazer::OnUpdate(float deltaTime) {
    MoveToDest(deltaTime);
    UpdateLazerVisual(deltaTime);
}

void MovableLazer::MoveToDest(float dt) {
    const Engine::Vec2 from = trans->Position(), to = currentDest->Position();
    const float range = glm::distance(from, to), step = moveSpeed * dt;
    // A step that covers the range lands on the point instead of passing it; with a step of 0 or
    // more, a range of 0 never reaches the division.
    trans->SetPosition(range <= step ? to : from + (to - from) / range * step);
    const float d = RangeToDest();
    if (d > minRangeToDest) {
        SelectDest();
        return;
    }
    minRangeToDest = std::min(minRangeToDest, d);
    if (d < 0.1f) SelectDest();
}

void MovableLazer::OnPhysicsStep() {
    CastBeam(true);
}

}  // namespace XLQ::Gameplay
