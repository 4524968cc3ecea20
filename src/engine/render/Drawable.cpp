/*
 * Ranks sorting layers by name, registers enabled drawables with the renderer and decides whether
 * a drawable is in view. Named and FromContent share one lookup and differ in how they report an
 * unknown layer. For visibility, the bounds are placed by the transform and compared with a view
 * rectangle in the drawable's own space.
 */
#include "engine/render/Drawable.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

std::optional<int> RankOf(std::string_view name) {
    const auto layers = Content::Load<std::vector<std::string>>("config/SortingLayers");
    const auto layer = std::ranges::find(*layers, name);
    if (layer == layers->end()) return std::nullopt;
    // Counted from "Default", so that layers listed before it are negative: for Back, Default,
    // Front the ranks are -1, 0 and 1.
    return static_cast<int>(layer - std::ranges::find(*layers, "Default"));
}

std::string Unknown(std::string_view name) {
    return fmt::format("unknown sorting layer '{}'", name);
}

std::uint64_t NextSerial() {
    static std::uint64_t last = 0;
    // The first serial is 1, and later drawables get higher ones, so serials follow the order of
    // construction.
    return ++last;
}

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
    const auto rank = RankOf(name);
    if (!rank) throw std::runtime_error(Unknown(name));
    return SortingLayer(*rank);
}

SortingLayer SortingLayer::FromContent(const Node& node) {
    const auto rank = RankOf(node.Text());
    if (!rank) node.Fail(Unknown(node.Text()));
    return SortingLayer(*rank);
}

Drawable::Drawable(Space space) : space(space), serial(NextSerial()) {}

void Drawable::Describe(Fields& fields) {
    DescribePlacement(fields);
    fields("color", color);
}

void Drawable::DescribePlacement(Fields& fields) {
    fields("sortingLayer", sortingLayer)("order", order)("blend", blend)("space", space);
}

bool Drawable::IsVisible() const {
    return slot && ShowsIn(ViewOf(space));
}

Rect Drawable::ViewOf(Space space) {
    const Rect screen{{0, 0}, Screen::Size()};
    // World drawables are compared in world units, so the screen is taken back through the main
    // camera. If that camera is rolled, the upright rectangle around the result is larger than
    // what is seen, and a drawable near a corner may count as visible.
    return space == Space::Screen ? screen : Camera::MainView().Inverse().Bounds(screen);
}

bool Drawable::ShowsIn(const Rect& view) const {
    if (color.a <= 0) return false;
    const std::optional<Rect> bounds = LocalBounds();
    // Without bounds nothing can be ruled out, so the drawable counts as in view.
    if (!bounds) return true;
    const Rect placed = GetTransform().DrawMatrix().Bounds(*bounds);
    return !placed.IsEmpty() && placed.Overlaps(view);
}

void Drawable::OnEnabled() {
    GetSystem<Renderer>().Add(*this);
}

void Drawable::OnDisabled() {
    GetSystem<Renderer>().Remove(*this);
}

}  // namespace Engine
