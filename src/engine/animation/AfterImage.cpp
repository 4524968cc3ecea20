/*
 * Leaves fading copies of a skeleton's pose behind it. The trail counts down in the late frame,
 * then takes an inactive image or creates one, which copies the pose and matrix. The image runs
 * down its own life and deactivates its object, and that is what marks it as spare again.
 */
#include "engine/animation/AfterImage.h"

#include "engine/content/Fields.h"

namespace Engine {

void AfterImage::Show(Skeleton& source, float seconds) {
    pose = source.CurrentPose();
    placement = source.GetTransform().DrawMatrix();
    life = lifeLeft = seconds;
    Owner().SetActive(true);
}

void AfterImage::OnFrame(float dt) {
    lifeLeft -= dt;
    if (lifeLeft <= 0) Owner().SetActive(false);
}

void AfterImage::Draw(Painter& painter) {
    if (lifeLeft <= 0) return;
    painter.SetTransform(placement);
    // Fades evenly from the tint's own alpha: with 0.1 of 0.25 seconds left, an alpha of 0.5 is
    // drawn as 0.2.
    painter.SetTint(painter.Tint().WithAlpha(painter.Tint().a * lifeLeft / life));
    pose.Draw(painter, 1 / PixelsPerUnit, GetBlend());
}

void AfterImageTrail::Describe(Fields& fields) {
    fields.Required("skeleton", skeleton)("interval", interval)("life", life);
    fields("color", color)("sortingLayer", sortingLayer)("order", order);
    fields.Check(interval > 0, "interval", "must be positive");
}

void AfterImageTrail::OnLateFrame(float dt) {
    untilNext -= dt;
    if (untilNext > 0 || !skeleton) return;
    // Set afresh rather than added to, so one long frame leaves a single image and no burst to
    // catch up.
    untilNext = interval;
    SpareImage().Show(*skeleton, life);
}

void AfterImageTrail::OnDestroyed() {
    for (const auto& image : images)
        if (image) image->Owner().Destroy();
}

AfterImage& AfterImageTrail::SpareImage() {
    // The list grows only while all its images are showing; the default life and interval keep
    // about 0.25 / 0.05 = 5 in use.
    for (const auto& image : images)
        if (image && !image->Owner().IsActive()) return *image;

    AfterImage& image = *images.emplace_back(SceneObject::Create("AfterImage")->AddComponent<AfterImage>());
    image.SetColor(color);
    image.SetBlend(Blend::Additive);
    image.SetSortingLayer(sortingLayer);
    image.SetOrder(order);
    return image;
}

}  // namespace Engine
