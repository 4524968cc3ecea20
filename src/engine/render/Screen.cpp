/*
 * Keeps the picture's size in a system and derives the logical coordinates from it. SetPixelSize
 * fits the viewport and scale to the window; the other functions compute from those stored values,
 * so they agree with each other.
 */
#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/scene/System.h"

namespace Engine {
namespace {

constexpr float NarrowestShape = 4.0f / 3;
/// Monitors sold as 21:9 are up to this wide.
constexpr float WidestShape = 2.4f;

struct Metrics final : System {
    Vec2 pixelSize = Screen::ReferenceSize;
    Rect viewport{{0, 0}, Screen::ReferenceSize};
    float scale = 1;
};

}  // namespace

void Screen::SetPixelSize(int width, int height) {
    // A size of at least 1 keeps the scale above zero, which Size divides by.
    const Vec2 pixels(std::max(width, 1), std::max(height, 1));
    // A window of 1000x1000 is too tall: the used part is 1000x750, with bars of 125 above and
    // below. The scale is then 1000 / 1280 = 0.78125 and the logical size 1280x960.
    const Vec2 used = glm::round(glm::min(pixels, Vec2(pixels.y * WidestShape, pixels.x / NarrowestShape)));
    const Vec2 corner = glm::floor((pixels - used) / 2.0f);

    Metrics& metrics = GetSystem<Metrics>();
    metrics.pixelSize = pixels;
    metrics.viewport = {corner, corner + used};
    metrics.scale = std::min(used.x / ReferenceSize.x, used.y / ReferenceSize.y);
}

Vec2 Screen::PixelSize() {
    return GetSystem<Metrics>().pixelSize;
}

Vec2 Screen::Size() {
    return glm::max(Viewport().Size() / Scale(), ReferenceSize);
}

float Screen::Scale() {
    return GetSystem<Metrics>().scale;
}

Rect Screen::Viewport() {
    return GetSystem<Metrics>().viewport;
}

Vec2 Screen::ToLogical(Vec2 pixel) {
    return LogicalToPixels().Inverse().Point(pixel);
}

Vec2 Screen::ToPixel(Vec2 logical) {
    return LogicalToPixels().Point(logical);
}

Affine Screen::LogicalToPixels() {
    // The y axis is negated and starts at the viewport's lower edge, as pixels count downwards.
    return {{Scale(), 0}, {0, -Scale()}, {Viewport().min.x, Viewport().max.y}};
}

}  // namespace Engine
