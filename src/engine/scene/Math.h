#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <optional>
#include <string_view>

namespace Engine {

/// A point or direction. The world is y-up and measured in units; angles are degrees, counter-clockwise.
using Vec2 = glm::vec2;

/// Unclamped linear interpolation.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Red, green, blue and straight alpha, each from 0 to 1. Authored as "#rrggbb" or "#rrggbbaa".
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static std::optional<Color> FromHex(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(Color, Color) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// An axis-aligned rectangle. Authored as [minX, minY, maxX, maxY].
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A 2D placement: the images of the two axes and of the origin.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    /// Scales, then rotates, then moves.
    static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1});

    Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// The smallest rectangle that holds the placed `rect`.
    Rect Bounds(const Rect& rect) const;
    /// A placement that collapses the plane has no inverse; it maps everything to the origin.
    Affine Inverse() const;

    /// `inner` first, then `outer`.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
    }
    friend bool operator==(const Affine&, const Affine&) = default;
};

}  // namespace Engine
