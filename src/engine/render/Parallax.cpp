/*
 * Draws a sprite as a backdrop that follows part of the camera's motion. Draw shifts the painter's
 * transform, maps the view back into the layer's own coordinates and fills that range with copies;
 * a cover skips this and fills the view.
 */
#include "engine/render/Parallax.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

void Parallax::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("factor", factor)("repeat", repeat)("extendDown", extendDown)("cover", cover);
}

void Parallax::OnEnabled() {
    Drawable::OnEnabled();
    // Without a window a frame is drawn only when a picture is asked for, which may never happen.
    if (sprite && GetSystem<Renderer>().HasWindow()) sprite.Page()->Prefetch();
}

void Parallax::Draw(Painter& painter) {
    if (!sprite) return;
    const Rect view = ViewOf(GetSpace());
    if (cover) {
        painter.SetTransform({});
        painter.DrawSprite(sprite, view);
        return;
    }

    const Ref<Camera> camera = Camera::Main();
    const Vec2 eye = camera ? camera->GetTransform().DrawPosition() : Vec2(0);
    // Multiplied on the left, so the object's own scale does not affect the shift. With a factor
    // of 0.25 and the camera at x = 8 the layer moves by 6, and so seems to slide by 2.
    painter.SetTransform(Affine::From(eye * (1.0f - factor)) * painter.GetTransform());
    const Rect visible = painter.GetTransform().Inverse().Bounds(view);

    const Rect own = sprite.WorldBounds();
    const float width = own.Size().x;
    const auto copyAt = [&](float x) { return static_cast<int>(std::floor((x - own.min.x) / width)); };
    // With a width of 4, a left edge at -2 and a view from -7 to 5, the copies run from -2 to 1.
    const int first = repeat ? copyAt(visible.min.x) : 0, last = repeat ? copyAt(visible.max.x) : 0;
    for (int copy = first; copy <= last; ++copy) {
        const float left = own.min.x + copy * width, right = own.min.x + (copy + 1) * width;
        painter.DrawSprite(sprite, {{left, own.min.y}, {right, own.max.y}});
        if (extendDown && visible.min.y < own.min.y)
            painter.DrawSpritePart(sprite, {{0, 0}, {1, 0}}, {{left, visible.min.y}, {right, own.min.y}});
    }
}

}  // namespace Engine
