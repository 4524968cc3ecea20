/*
 * Turns sprites, quads and meshes into corners and indices in target pixels, grouped in batches by
 * texture and clip. SetView sets the space, SetTransform the map within it, and their product is
 * applied to positions as they are drawn, so later changes leave earlier drawing alone. Shapes end
 * in AddQuad or DrawMesh; both call BeginMesh for the indices and must then add exactly the
 * corners it was told of.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/DrawList.h"
#include "engine/render/Miniatures.h"

namespace Engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, so the corners must go round
// the quad.
constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};

/// Where the three columns (or rows) of a sliced sprite begin and end.
struct Cuts {
    // The cuts in the area are in local units, those in the sprite are fractions from 0 to 1.
    std::array<float, 4> inArea, inSprite;
};

Cuts Cut(float from, float to, float spriteLength, float firstBorder, float lastBorder, float borderScale) {
    const float borders = firstBorder + lastBorder;
    // Borders shrink together once they no longer fit. For a sprite 40 long with borders of 10, an
    // area from 0 to 100 at scale 1 is cut at 10 and 90. An area only 10 long gets scale 0.5 and
    // both cuts at 5, which leaves no middle. Without borders, the test avoids a division by zero.
    const float scale = borders > 0 ? std::min(borderScale, (to - from) / borders) : 0;
    return {{from, from + firstBorder * scale, to - lastBorder * scale, to},
            {0, firstBorder / spriteLength, 1 - lastBorder / spriteLength, 1}};
}

}  // namespace

void Painter::SetView(const Affine& spaceToPixels) {
    view = spaceToPixels;
    // Must come after `view` is set, because SetTransform multiplies by it.
    SetTransform({});
    tint = {};
    blend = Blend::Normal;
    clips.clear();
}

void Painter::SetTransform(const Affine& localToSpace) {
    transform = localToSpace;
    toPixels = view * transform;
}

void Painter::PushClip(const Rect& area) {
    // Stored in target pixels, so a later SetTransform does not move the clip. Each entry already
    // includes those below it, so Clip needs to look at the last one only.
    clips.push_back(Clip().Intersection(toPixels.Bounds(area)));
}

void Painter::PopClip() {
    // A pop without a push is ignored.
    if (!clips.empty()) clips.pop_back();
}

Rect Painter::Clip() const {
    return clips.empty() ? list.viewport.ToRect() : clips.back();
}

void Painter::DrawSprite(Sprite sprite, const Rect& area, Color color) {
    if (!sprite) return;
    // The axis lengths give the size on the target even when the sprite is turned, and the
    // absolute value allows for a flipped area. TexelsFor uses it to choose between the sprite and
    // a shrunk copy.
    const Vec2 pixels = glm::abs(area.Size()) * Vec2(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
    const PackedPages::Place texels = TexelsFor(sprite, pixels);
    AddQuad(*texels.texture, toPixels, area, {texels.uvBottomLeft, texels.uvTopRight}, color);
}

void Painter::DrawSpritePart(Sprite sprite, const Rect& part, const Rect& area, Color color) {
    // Samples the sprite's own page at any size; shrunk copies serve DrawSprite alone.
    if (sprite) AddQuad(*sprite.Page(), toPixels, area, {sprite.Uv(part.min), sprite.Uv(part.max)}, color);
}

void Painter::DrawSliced(Sprite sprite, const Rect& area, Color color, float borderScale) {
    if (!sprite || area.IsEmpty()) return;
    const Slice& borders = sprite.Borders();
    const Cuts x = Cut(area.min.x, area.max.x, sprite.Size().x, borders.left, borders.right, borderScale);
    const Cuts y = Cut(area.min.y, area.max.y, sprite.Size().y, borders.bottom, borders.top, borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.inArea[column], y.inArea[row]}, {x.inArea[column + 1], y.inArea[row + 1]}};
            const Rect part{{x.inSprite[column], y.inSprite[row]}, {x.inSprite[column + 1], y.inSprite[row + 1]}};
            // Cells are empty where the sprite has no border or the borders fill the area.
            if (!cell.IsEmpty()) DrawSpritePart(sprite, part, cell, color);
        }
    }
}

void Painter::DrawTiled(Sprite sprite, const Rect& area, Vec2 tileSize, Color color) {
    // The clip is taken back into local units, so that only tiles that can be seen are visited,
    // however large the area is.
    const Rect visible = area.Intersection(toPixels.Inverse().Bounds(Clip()));
    if (!sprite || visible.IsEmpty() || tileSize.x <= 0 || tileSize.y <= 0) return;

    // Neighbours work out their shared edge by the same sum, so that no pixel falls between them.
    const auto cornerOf = [&](int column, int row) { return area.min + Vec2(column, row) * tileSize; };
    // Counts tiles from the area's corner, with `end` exclusive. With tiles of 10 and a visible
    // stretch from 25 to 47, columns 2, 3 and 4 are drawn.
    const glm::ivec2 first(glm::floor((visible.min - area.min) / tileSize));
    const glm::ivec2 end(glm::ceil((visible.max - area.min) / tileSize));
    for (int row = first.y; row < end.y; ++row) {
        for (int column = first.x; column < end.x; ++column) {
            const Rect tile{cornerOf(column, row), glm::min(cornerOf(column + 1, row + 1), area.max)};
            // A tile cut short by the area shows the same share of the sprite: 7 units of 10 show
            // 0.7 of it, not the whole squeezed.
            DrawSpritePart(sprite, {{0, 0}, tile.Size() / tileSize}, tile, color);
        }
    }
}

void Painter::FillRect(const Rect& area, Color color) {
    DrawSprite(Sprite::White(), area, color);
}

void Painter::DrawQuad(Sprite sprite, const std::array<Vertex, 4>& corners) {
    DrawMesh(sprite, corners, QuadIndices);
}

void Painter::DrawMesh(Sprite sprite, std::span<const Vertex> vertices, std::span<const int> indices) {
    const int count = static_cast<int>(vertices.size());
    // Checked before anything is added, so a bad mesh throws and leaves the list as it was.
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [&](int index) { return index < 0 || index >= count; }))
        throw std::invalid_argument("A mesh needs three of its own vertices for each triangle");
    if (!sprite || !BeginMesh(*sprite.Page(), count, indices)) return;
    for (const Vertex& vertex : vertices)
        AddCorner(toPixels.Point(vertex.position), sprite.Uv(vertex.point), vertex.color);
}

void Painter::AddQuad(Texture& texture, const Affine& placement, const Rect& area, const Rect& uv, Color color) {
    // Quads that are fully transparent or outside the clip are dropped here, before they can start
    // a batch.
    if (color.a * tint.a <= 0 || !placement.Bounds(area).Overlaps(Clip())) return;
    if (!BeginMesh(texture, 4, QuadIndices)) return;
    AddCorner(placement.Point(area.min), uv.min, color);
    AddCorner(placement.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, color);
    AddCorner(placement.Point(area.max), uv.max, color);
    AddCorner(placement.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, color);
}

bool Painter::BeginMesh(Texture& texture, int cornerCount, std::span<const int> indices) {
    const PixelRect clip = PixelRect::Nearest(Clip());
    if (clip.IsEmpty() || indices.empty()) return false;

    // Only the last batch can be extended, as joining an earlier one would change what covers
    // what. Blend is not compared, because AddCorner expresses it in the corners.
    if (list.batches.empty() || list.batches.back().texture != &texture || list.batches.back().clip != clip) {
        list.batches.push_back({.texture = &texture,
                                .clip = clip,
                                .firstCorner = static_cast<int>(list.corners.size()),
                                .firstIndex = static_cast<int>(list.indices.size())});
    }
    DrawList::Batch& batch = list.batches.back();
    // Indices count from the batch's first corner, so this must precede the update of cornerCount.
    // A second quad in a batch gets 4, 5, 6, 4, 6, 7.
    for (const int index : indices) list.indices.push_back(batch.cornerCount + index);
    batch.indexCount += static_cast<int>(indices.size());
    batch.cornerCount += cornerCount;
    return true;
}

void Painter::AddCorner(Vec2 pixel, Vec2 uv, Color color) {
    Pixel premultiplied = Pixel::Of(color * tint);
    // In premultiplied blending, alpha 0 with the colour kept adds light without dimming what lies
    // behind. It is cleared after Pixel::Of, which still needs the real alpha to scale the colour.
    if (blend == Blend::Additive) premultiplied.a = 0;
    list.corners.push_back({pixel.x, pixel.y, premultiplied, uv.x, uv.y});
}

}  // namespace Engine
