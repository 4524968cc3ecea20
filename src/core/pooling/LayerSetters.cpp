/*
 * Prepares pooled pictures and trails. Layer and order are set once, at creation, while the
 * after-image's fade starts again at each activation, because one copy is created once and then
 * reused.
 */
#include "core/pooling/LayerSetters.h"

#include "core/config/GameLayer.h"
#include "engine/content/Fields.h"

using namespace Engine;

namespace XLQ::Common::Utilities {
namespace {

constexpr int AFTER_IMAGE_ORDER = 3, TRAIL_ORDER = 10;

void PlaceAmongUnits(Drawable& drawable, int order) {
    drawable.SetSortingLayer(SortingLayer::Named(GameLayer::GAMEPLAY));
    drawable.SetOrder(order);
}

}  // namespace

void SkinMeshLayerSetter::Describe(Fields& fields) {
    fields.Required("skinnedMeshRenderer", skinnedMeshRenderer);
}

void SkinMeshLayerSetter::OnCreated() {
    PlaceAmongUnits(*skinnedMeshRenderer, AFTER_IMAGE_ORDER);
}

void SkinMeshLayerSetter::OnEnabled() {
    constexpr float FIRST_ALPHA = 0.5f, SECONDS = 1;
    // A copy reused within the second may still have its old fade, which would go on writing alpha
    // beside the new one.
    fade.Kill();
    skinnedMeshRenderer->SetAlpha(FIRST_ALPHA);
    fade =
        Tween::Value(*this, FIRST_ALPHA, 0.0f, SECONDS, [this](float alpha) { skinnedMeshRenderer->SetAlpha(alpha); });
}

void TrailLayerSetter::Describe(Fields& fields) {
    fields.Required("trail", trail);
}

void TrailLayerSetter::OnCreated() {
    PlaceAmongUnits(*trail, TRAIL_ORDER);
}

}  // namespace XLQ::Common::Utilities
