#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

class Painter;

/// The base of whatever a Canvas draws. An object holds at most one; it is drawn over its parent and its earlier
/// siblings. It takes the area of its object's UiRect or, without one, of the nearest above it.
class UiGraphic : public Component {
public:
    /// `color`, `disabledColor`, `blocksPointer`. A subclass that overrides this calls it.
    void Describe(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Whether a press on its area stops here, however transparent it is, and goes to the handlers at or above it.
    bool BlocksPointer() const { return blocksPointer; }
    void SetBlocksPointer(bool value) { blocksPointer = value; }

    /// In the object's own coordinates: layout pixels, y up, the pivot at the origin.
    Rect Area() const;

    /// The painter comes with the object's transform, and with this colour and the groups' alpha as its tint.
    /// Runs without a window skip drawing, so nothing that the game depends on may happen here.
    virtual void Draw(Painter& painter, const Rect& area) = 0;
    /// What Draw covers, if that is not simply its area.
    virtual Rect Extent(const Rect& area) const { return area; }
    /// What a player can read in it.
    virtual std::string_view ReadableText() const { return {}; }

protected:
    explicit UiGraphic(bool blocksPointer = false) : blocksPointer(blocksPointer) {}

    /// During Draw: whether it is part of a control that cannot be used.
    bool LooksDisabled() const { return looksDisabled; }

private:
    friend class Canvas;

    Color color;
    std::optional<Color> disabledColor;  ///< Without one, a disabled control dims its graphics.
    bool blocksPointer;
    bool looksDisabled = false;
};

}  // namespace Engine
