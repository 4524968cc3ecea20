#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/scene/System.h"

namespace Engine {

class Control;
class UiGraphic;

/// An object of a canvas that can be seen or pressed, with all that it inherits from the objects above it.
struct UiItem {
    Ref<SceneObject> object;
    Ref<UiGraphic> graphic;
    Rect area;                 ///< In the object's coordinates.
    Affine view;               ///< From the canvas's space to the logical screen.
    std::optional<Rect> clip;  ///< In the canvas's space.
    Color tint;
    Affine squeeze;  ///< How a pressed control displaces its picture, in the canvas's space.
    bool clickThrough = false, blocksPointer = false, looksDisabled = false;

    /// From the object's coordinates to the logical screen.
    Affine ToScreen() const;
    /// What the clips and the screen's edges leave of it, in logical screen coordinates.
    Rect ScreenBounds() const;
    bool IsVisible() const;
    bool IsHitAt(Vec2 screenPoint) const;
};

/// The root of a tree of UI objects, which it draws parents first and then children in their order.
///
/// In screen space it fills the logical screen, and positions below it are logical screen coordinates. In the
/// world it has the size of its UiRect; a scale of 1/60 makes a layout pixel as large as a sprite's. A canvas inside
/// another keeps its place in the layout but has a sorting order of its own and escapes the clips above it.
class Canvas final : public Drawable {
public:
    Canvas() : Drawable(Space::Screen) {}

    void Draw(Painter& painter) override;
    void CollectTexts(std::vector<std::string>& texts) const override;

    /// Appends its items from back to front, without those of canvases inside it.
    void CollectItems(std::vector<UiItem>& items) const;

private:
    friend class Canvases;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<Canvas> Outer() const;
    void LayOut();
    void Collect(SceneObject& object, UiItem item, std::vector<UiItem>& items) const;

    std::vector<UiItem> drawn;  ///< Kept between frames for its capacity only.
    int birth = 0;
};

/// All live canvases. It lays them out at the end of each frame.
class Canvases final : public System {
public:
    Canvases();

    void LayOut();
    /// The items of every canvas from back to front; valid until the next call.
    std::span<const UiItem> Items();
    /// The front-most object that stops a press at this logical screen point.
    Ref<SceneObject> ObjectAt(Vec2 screenPoint);

private:
    friend class Canvas;

    void OnLayout() override { LayOut(); }

    std::vector<Ref<Canvas>> live;
    std::vector<UiItem> items;
    int births = 0;
};

}  // namespace Engine
