#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// How a sprite covers an area that is not its own size.
enum class SpriteFill { Stretch, Tile, Slice };

constexpr auto EnumNames(SpriteFill) {
    return std::to_array<Named<SpriteFill>>(
        {{"Stretch", SpriteFill::Stretch}, {"Tile", SpriteFill::Tile}, {"Slice", SpriteFill::Slice}});
}

/// Shows a sprite with its pivot on the object.
class SpriteView final : public Drawable {
public:
    void Describe(Fields& fields) override;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }
    /// Mirrors the picture about its pivot.
    void SetFlipX(bool flip) { flipX = flip; }
    void SetFlipY(bool flip) { flipY = flip; }
    bool FlipX() const { return flipX; }
    bool FlipY() const { return flipY; }
    /// The area covered, in units of its space. Where a side is set to 0 it is the sprite's own.
    Vec2 Size() const;
    void SetSize(Vec2 value) { size = value; }
    void SetFill(SpriteFill value) { fill = value; }

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;

private:
    /// What is covered before any flip.
    Rect Area() const;
    Affine Flip() const;

    Sprite sprite;
    Vec2 size{0, 0};
    SpriteFill fill = SpriteFill::Stretch;
    bool flipX = false;
    bool flipY = false;
};

}  // namespace Engine
