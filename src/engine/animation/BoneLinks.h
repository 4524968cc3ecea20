#pragma once

#include "engine/animation/Skeleton.h"

namespace Engine {

/// Ties its object to one bone of a skeleton.
class BoneLink : public Component {
public:
    /// `bone`; `skeleton`, by default the nearest one above.
    void Describe(Fields& fields) override;

protected:
    Skeleton& Figure();
    /// Throws a `ContentError` at the authored name when the skeleton's present rig has no such bone.
    int BoneIndex();

private:
    Ref<Skeleton> skeleton;
    Node bone;
};

/// Carries its object, and so its children, on a bone: a joint for weapons, a muzzle, the root of a scarf.
/// For figures in the world, not on a canvas.
class BoneFollower final : public BoneLink {
public:
    /// Also `turns`: false takes only the bone's position, and leaves rotation and scale alone.
    void Describe(Fields& fields) override;

private:
    void OnLateFrame(float dt) override;

    bool turns = true;
};

/// While enabled, keeps a bone pointed at its object: move the object and the figure aims there.
class BoneAim final : public BoneLink {
public:
    /// Also `axis`: the direction of the bone that points, in degrees. A limb drawn hanging down has -90.
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    float axis = 0;
    Ref<Skeleton> aimed;
};

}  // namespace Engine
