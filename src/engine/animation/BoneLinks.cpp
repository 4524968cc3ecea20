/*
 * Ties objects and bones together in both directions. A follower copies its bone's placement to
 * its own transform in the late frame; an aim gives its transform to the skeleton as a target for
 * as long as it is enabled.
 */
#include "engine/animation/BoneLinks.h"

#include <cmath>

#include "engine/animation/RigReader.h"

namespace Engine {

void BoneLink::Describe(Fields& fields) {
    fields.Required("bone", bone)("skeleton", skeleton);
}

Skeleton& BoneLink::Figure() {
    // The search starts at the parent, so a skeleton on this very object is not picked by default.
    if (!skeleton && Owner().Parent()) skeleton = Owner().Parent()->GetComponentInParent<Skeleton>();
    if (!skeleton) bone.Fail("there is no Skeleton above " + Owner().Path());
    return *skeleton;
}

int BoneLink::BoneIndex() {
    // Looked up by name on each call, so an index from an earlier rig is not reused.
    return RigReader::Resolve(Figure().GetRig()->bones, "bone", bone);
}

void BoneFollower::Describe(Fields& fields) {
    BoneLink::Describe(fields);
    fields("turns", turns);
}

void BoneFollower::OnLateFrame(float /*dt*/) {
    Affine placement = Figure().BoneToWorld(BoneIndex());
    // Brings the world placement into the parent's space, which the local setters expect.
    if (const auto parent = Owner().Parent()) placement = parent->GetTransform().Matrix().Inverse() * placement;
    Transform& transform = GetTransform();
    transform.SetLocalPosition(placement.origin);
    if (!turns) return;
    transform.SetLocalRotation(glm::degrees(std::atan2(placement.xAxis.y, placement.xAxis.x)));
    // Lengths lose a mirroring, so the determinant's sign goes into the height: axes (1, 0) and
    // (0, -1) give a scale of (1, -1).
    const float height = std::copysign(glm::length(placement.yAxis), placement.Determinant());
    transform.SetLocalScale({glm::length(placement.xAxis), height});
}

void BoneAim::Describe(Fields& fields) {
    BoneLink::Describe(fields);
    fields("axis", axis);
}

void BoneAim::OnEnabled() {
    Figure().Aim(BoneIndex(), GetTransform(), axis);
    // Remembered so that disabling stops the aim on the skeleton where it was started.
    aimed = Figure();
}

void BoneAim::OnDisabled() {
    if (aimed) aimed->StopAiming(GetTransform());
}

}  // namespace Engine
