/*
 * Places a sprite around its pivot and draws it stretched, tiled or sliced. Draw and LocalBounds
 * use the same Area and Flip, so the bounds match what is drawn.
 */
#include "engine/render/SpriteView.h"

#include "engine/content/Fields.h"

namespace Engine {

void SpriteView::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("size", size)("fill", fill)("flipX", flipX)("flipY", flipY);
}

Vec2 SpriteView::Size() const {
    const Vec2 own = sprite.Size() * UnitsPerPixel();
    // Each side falls back by itself, without keeping the proportions: a 2x1 sprite set to (3, 0)
    // covers 3x1.
    return {size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y};
}

void SpriteView::Draw(Painter& painter) {
    // Multiplied on the right, so the flip acts on the sprite's own points before the object's
    // transform and mirrors about the pivot.
    painter.SetTransform(painter.GetTransform() * Flip());
    switch (fill) {
        case SpriteFill::Stretch:
            return painter.DrawSprite(sprite, Area());
        case SpriteFill::Tile:
            return painter.DrawTiled(sprite, Area(), sprite.Size() * UnitsPerPixel());
        case SpriteFill::Slice:
            return painter.DrawSliced(sprite, Area(), {}, UnitsPerPixel());
    }
}

std::optional<Rect> SpriteView::LocalBounds() const {
    return Flip().Bounds(Area());
}

Rect SpriteView::Area() const {
    return {-sprite.Pivot() * Size(), (1.0f - sprite.Pivot()) * Size()};
}

Affine SpriteView::Flip() const {
    return {.xAxis = {flipX ? -1 : 1, 0}, .yAxis = {0, flipY ? -1 : 1}};
}

}  // namespace Engine
