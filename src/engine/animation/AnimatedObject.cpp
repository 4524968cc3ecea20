#include "engine/animation/AnimatedObject.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

AnimatedObject::AnimatedObject(const RigData::Object& keyed, SceneObject& owner)
    : keyed(&keyed), object(owner.Find(keyed.name)) {
    if (!object) keyed.namedAt.Fail("there is no object '" + keyed.name + "' from " + owner.Path());
    const Transform& transform = object->GetTransform();
    position = transform.LocalPosition();
    rotation = transform.LocalRotation();
    scale = transform.LocalScale();
    active = object->IsActiveSelf();
    if (!keyed.tints) return;

    drawable = object->GetComponent<Drawable>();
    if (!drawable) keyed.namedAt.Fail(object->Path() + " has nothing with a colour");
    color = drawable->GetColor();
}

void AnimatedObject::Apply(const Pose& pose) const {
    if (!object) return;
    const auto run = pose.Channels().subspan(keyed->channels, RigData::PropertyCount);
    Transform& transform = object->GetTransform();
    if (keyed->moves) transform.SetLocalPosition(position + Vec2(run[RigData::X], run[RigData::Y]));
    if (keyed->turns) transform.SetLocalRotation(rotation + run[RigData::Angle]);
    if (keyed->scales) transform.SetLocalScale(scale * Vec2(run[RigData::ScaleX], run[RigData::ScaleY]));
    if (drawable) drawable->SetColor(color * pose.ColorAt(keyed->channels));
    if (keyed->switches)
        object->SetActive(run[RigData::Choice] == RigData::AS_AUTHORED ? active : run[RigData::Choice] > 0);
}

}  // namespace Engine
