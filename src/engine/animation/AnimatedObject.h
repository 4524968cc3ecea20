#pragma once

#include "engine/animation/Pose.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// A scene object that a rig's clips change, with how it was authored: keys are relative to that.
class AnimatedObject {
public:
    /// Throws a `ContentError` when `owner` has no such object, or the object has no colour to key.
    AnimatedObject(const RigData::Object& keyed, SceneObject& owner);

    /// Writes only the properties that some clip of the rig keys.
    void Apply(const Pose& pose) const;

private:
    const RigData::Object* keyed;
    Ref<SceneObject> object;
    Ref<Drawable> drawable;
    Vec2 position{0}, scale{1};
    float rotation = 0;
    Color color;
    bool active = true;
};

}  // namespace Engine
