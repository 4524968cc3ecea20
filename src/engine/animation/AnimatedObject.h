#pragma once

#include "engine/animation/Pose.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Drawable;
class SceneObject;
class UiGraphic;
class UiGroup;
class UiRect;

/// A scene object that a rig's clips change, with how it was authored: keys are relative to that.
/// Its colour is that of its `UiGroup` (alpha only), or else of its `UiGraphic` or `Drawable`.
class AnimatedObject {
public:
    /// Throws a `ContentError` when `owner` has no such object, or the object has no colour to key.
    AnimatedObject(const RigData::Object& keyed, SceneObject& owner);

    /// Writes only the properties that some clip of the rig keys.
    void Apply(const Pose& pose) const;

private:
    void FindColor();
    void SetPosition(Vec2 value) const;
    void SetColor(Color value) const;

    const RigData::Object* keyed;
    Ref<SceneObject> object;
    Ref<UiRect> rect;
    Ref<UiGroup> group;
    Ref<UiGraphic> graphic;
    Ref<Drawable> drawable;

    Vec2 position{0}, scale{1};
    float rotation = 0;
    Color color;
    bool active = true;
};

}  // namespace Engine
