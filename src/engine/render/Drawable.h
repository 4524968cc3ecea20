#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace Engine {

/// World positions are units seen through the camera. Screen positions are logical pixels (see Screen).
enum class Space { World, Screen };

constexpr auto EnumNames(Space) {
    return std::to_array<Named<Space>>({{"World", Space::World}, {"Screen", Space::Screen}});
}

/// One of the layers that `config/SortingLayers` lists from back to front.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// Throws when no layer has this name.
    static SortingLayer Named(std::string_view name);
    static SortingLayer FromContent(const Node& node);

    /// Steps in front of "Default"; negative behind it.
    int Rank() const { return rank; }
    auto operator<=>(const SortingLayer&) const = default;

private:
    explicit SortingLayer(int rank) : rank(rank) {}

    int rank = 0;
};

/// The base of every component that draws. It is drawn while it is enabled on an active object.
///
/// The world is drawn before the screen. Within each: by sorting layer, then by order, then greater depth first,
/// then in the order of creation. A subclass that overrides Describe, OnEnabled or OnDisabled calls the one here.
class Drawable : public Component {
public:
    /// `sortingLayer`, `order`, `color`, `blend`, `space`.
    void Describe(Fields& fields) override;

    SortingLayer GetSortingLayer() const { return sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
    int Order() const { return order; }
    void SetOrder(int value) { order = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Blend GetBlend() const { return blend; }
    void SetBlend(Blend value) { blend = value; }
    Space GetSpace() const { return space; }
    void SetSpace(Space value) { space = value; }

    /// The painter comes with the object's world transform, this colour as its tint, and this blend.
    /// Runs without a window skip drawing, so nothing that the game depends on may happen here.
    virtual void Draw(Painter& painter) = 0;
    /// What Draw covers, in the object's own coordinates. With none it is never culled.
    virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
    /// Appends the texts that a player can read in what Draw paints.
    virtual void CollectTexts(std::vector<std::string>& /*texts*/) const {}

    /// Whether it is enabled, not fully transparent, and within the view.
    bool IsVisible() const;

protected:
    explicit Drawable(Space space = Space::World);

    /// All of Describe but `color`, for a subclass that gives that field a meaning of its own.
    void DescribePlacement(Fields& fields);
    /// The part of its space that the screen shows.
    static Rect ViewOf(Space space);
    /// Units of its space in one layout pixel.
    float UnitsPerPixel() const { return space == Space::World ? 1 / PixelsPerUnit : 1; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Renderer;

    /// Whether it is neither transparent nor outside `view`, an area of its space.
    bool ShowsIn(const Rect& view) const;

    SortingLayer sortingLayer;
    int order = 0;
    Color color{1, 1, 1, 1};
    Blend blend = Blend::Normal;
    Space space;
    std::uint64_t serial;             ///< Rises with each drawable made.
    std::optional<std::size_t> slot;  ///< Its place in the renderer's list while it is enabled.
};

}  // namespace Engine
