#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Math.h"

namespace Engine {

class Node;
class Texture;

/// Layout pixels (and SVG pixels) in one world unit.
inline constexpr float PixelsPerUnit = 60.0f;

/// The borders of a sprite that keep their size when it is stretched, in layout pixels.
struct Slice {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A baked picture. A handle as cheap as a pointer, valid until the program ends.
/// A default one is empty: it tests false, has no size and draws nothing.
class Sprite {
public:
    /// What the atlas index says about one sprite.
    struct Entry {
        std::string name;
        Texture* texture = nullptr;
        Vec2 size{0, 0};
        Vec2 pivot{0.5f, 0.5f};
        Slice slice;
        Vec2 uvBottomLeft{0, 1};
        Vec2 uvTopRight{1, 0};
    };

    Sprite() = default;
    /// For pictures made in code. `entry` must outlive every copy of the handle.
    explicit Sprite(const Entry& entry) : entry(&entry) {}

    /// The sprite "<atlas>/<file>" or "<atlas>/<file>/<id>". Throws when there is none. Decodes no picture.
    static Sprite Load(std::string_view name);
    /// As Load, but empty when there is none.
    static Sprite Find(std::string_view name);
    /// A sprite name; "white" is White() and "" is the empty sprite.
    static Sprite FromContent(const Node& node);
    /// One white pixel, for plain colours.
    static Sprite White();

    explicit operator bool() const { return entry->texture != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const { return entry->name; }
    /// In layout pixels.
    Vec2 Size() const { return entry->size; }
    /// In world units.
    Vec2 WorldSize() const { return entry->size / PixelsPerUnit; }
    /// From (0, 0) at the bottom-left to (1, 1) at the top-right.
    Vec2 Pivot() const { return entry->pivot; }
    const Slice& Borders() const { return entry->slice; }
    /// The area covered when the pivot is at the origin, in layout pixels.
    Rect Bounds() const;
    /// The same in world units.
    Rect WorldBounds() const;

    /// The texture coordinate of a point of the sprite, given like the pivot.
    Vec2 Uv(Vec2 point) const { return entry->uvBottomLeft + (entry->uvTopRight - entry->uvBottomLeft) * point; }
    /// The atlas page. Sprites of one page that are drawn in a row cost one draw call.
    Texture* Page() const { return entry->texture; }

private:
    static const Entry none;

    const Entry* entry = &none;
};

}  // namespace Engine
