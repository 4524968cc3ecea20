/*
 * Carries a rig's pose over to one scene object. The constructor finds the object and records its
 * authored state; `Apply` combines that record with the pose's channels and writes the result.
 * Since it starts from the record and not from the object's present state, repeated calls do not
 * add up.
 */
#include "engine/animation/AnimatedObject.h"

#include "engine/render/Drawable.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace Engine {

// Keeps a pointer to `keyed`, so the rig's data must outlive this object.
AnimatedObject::AnimatedObject(const RigData::Object& keyed, SceneObject& owner)
    : keyed(&keyed), object(owner.Find(keyed.name)) {
    if (!object) keyed.namedAt.Fail("there is no object '" + keyed.name + "' from " + owner.Path());
    const Transform& transform = object->GetTransform();
    rect = object->GetComponent<UiRect>();
    position = rect ? rect->AnchoredPosition() : transform.LocalPosition();
    rotation = transform.LocalRotation();
    scale = transform.LocalScale();
    active = object->IsActiveSelf();
    // Looked up only when a clip keys colour, so an object without any is accepted otherwise.
    if (keyed.tints) FindColor();
}

void AnimatedObject::FindColor() {
    group = object->GetComponent<UiGroup>();
    graphic = object->GetComponent<UiGraphic>();
    drawable = object->GetComponent<Drawable>();
    if (group)
        color.a = group->Alpha();
    else if (graphic)
        color = graphic->GetColor();
    else if (drawable)
        color = drawable->GetColor();
    else
        keyed->namedAt.Fail(object->Path() + " has nothing with a colour");
}

void AnimatedObject::Apply(const Pose& pose) const {
    // The object may have been destroyed since it was found; the pose then has nothing to write
    // to.
    if (!object) return;
    const auto run = pose.Channels().subspan(keyed->channels, RigData::PropertyCount);
    Transform& transform = object->GetTransform();
    // Position and angle are added to the authored values: an authored x of 3 with a keyed 0.5
    // gives 3.5.
    if (keyed->moves) SetPosition(position + Vec2(run[RigData::X], run[RigData::Y]));
    if (keyed->turns) transform.SetLocalRotation(rotation + run[RigData::Angle]);
    // Scale and colour multiply instead, so a keyed 1 keeps what was authored and 1.5 turns a
    // scale of 2 into 3.
    if (keyed->scales) transform.SetLocalScale(scale * Vec2(run[RigData::ScaleX], run[RigData::ScaleY]));
    if (keyed->tints) SetColor(color * pose.ColorAt(keyed->channels));
    if (keyed->switches)
        object->SetActive(run[RigData::Choice] == RigData::AS_AUTHORED ? active : run[RigData::Choice] > 0);
}

void AnimatedObject::SetPosition(Vec2 value) const {
    if (rect)
        rect->SetAnchoredPosition(value);
    else
        object->GetTransform().SetLocalPosition(value);
}

void AnimatedObject::SetColor(Color value) const {
    if (group)
        group->SetAlpha(value.a);
    else if (graphic)
        graphic->SetColor(value);
    else if (drawable)
        drawable->SetColor(value);
}

}  // namespace Engine
