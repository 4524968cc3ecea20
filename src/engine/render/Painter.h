#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"

namespace Engine {

class TextLayout;
struct DrawList;

enum class Blend { Normal, Additive };

constexpr auto EnumNames(Blend) {
    using enum Blend;
    return std::to_array<Named<Blend>>({{"Normal", Normal}, {"Additive", Additive}});
}

/// A corner of a mesh.
struct Vertex {
    Vec2 position{0, 0};
    Vec2 point{0, 0};  ///< Where on the sprite: (0, 0) is its bottom-left, (1, 1) its top-right.
    Color color{1, 1, 1, 1};
};

/// Collects what a frame draws into as few batches as its order allows. Later calls cover earlier ones.
/// Positions are y-up and pass through the current transform; colours are multiplied by the current tint.
class Painter {
public:
    /// Draws into `list`, whose viewport must be set. Until SetView is called, positions are pixels of the target.
    explicit Painter(DrawList& list) : list(list) {}

    /// Chooses the space (world or screen) by its map to target pixels, and resets transform, tint, blend and clips.
    void SetView(const Affine& spaceToPixels);

    /// The map from the positions given to the world, or to the logical screen.
    const Affine& GetTransform() const { return transform; }
    void SetTransform(const Affine& localToSpace);
    Color Tint() const { return tint; }
    void SetTint(Color color) { tint = color; }
    void SetBlend(Blend mode) { blend = mode; }

    /// Until the matching PopClip, draws only inside `area` (its upright bounds, if the transform turns it)
    /// and inside the clips pushed before.
    void PushClip(const Rect& area);
    void PopClip();

    /// Stretches the sprite over `area`.
    void DrawSprite(Sprite sprite, const Rect& area, Color color = {1, 1, 1, 1});
    /// Stretches `part` of the sprite (within 0..1, from its bottom-left) over `area`.
    void DrawSpritePart(Sprite sprite, const Rect& part, const Rect& area, Color color = {1, 1, 1, 1});
    /// Stretches the sprite's middle and keeps its borders, at `borderScale` local units per layout pixel.
    /// Borders shrink where the area is too small for them.
    void DrawSliced(Sprite sprite, const Rect& area, Color color = {1, 1, 1, 1}, float borderScale = 1);
    /// Repeats the sprite from the bottom-left of `area`, cutting the last row and column.
    void DrawTiled(Sprite sprite, const Rect& area, Vec2 tileSize, Color color = {1, 1, 1, 1});
    void FillRect(const Rect& area, Color color);
    /// Corners in order around the quad, either way round.
    void DrawQuad(Sprite sprite, const std::array<Vertex, 4>& corners);
    /// Three indices a triangle, either way round.
    void DrawMesh(Sprite sprite, std::span<const Vertex> vertices, std::span<const int> indices);
    /// Draws the text with the bottom-left corner of its box at `origin`. One local unit is one unit of its size.
    void DrawText(const TextLayout& text, Vec2 origin = {0, 0});

private:
    void AddQuad(Texture& texture, const Affine& placement, const Rect& area, const Rect& uv, Color color);
    /// Adds the indices of a mesh, whose corners must follow. Returns false, adding nothing, if all is clipped.
    bool BeginMesh(Texture& texture, int cornerCount, std::span<const int> indices);
    void AddCorner(Vec2 pixel, Vec2 uv, Color color);
    Rect Clip() const;
    void DrawGlyphs(const TextLayout& text, Vec2 origin, bool outlines);

    DrawList& list;
    Affine view;
    Affine transform;
    Affine toPixels;
    Color tint{1, 1, 1, 1};
    Blend blend = Blend::Normal;
    std::vector<Rect> clips;  ///< In target pixels, each within the one before.
};

}  // namespace Engine
