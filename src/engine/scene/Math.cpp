/*
 * Parses authored colours, and builds, measures and inverts 2D placements.
 */
#include "engine/scene/Math.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits gain an opaque alpha byte, so the same shifts serve both forms: "#ff8000" becomes
    // 0xff8000ff.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return (bits >> shift & 0xff) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(glm::radians(degrees)), sin = std::sin(glm::radians(degrees));
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // The absolute extents of the placed sides add up to the box: a 2 by 1 rectangle turned 90
    // degrees gives (0, 2) + (1, 0) = (1, 2).
    return Rect::Around(Point(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // Direction reads the inverted axes, so they must be set before the origin.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Engine
