#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/TextLayout.h"

namespace Engine {

/// Shows a text at its object. Sizes are layout pixels in either space, so 60 is one unit high in the world.
/// An authored `color` is that of the letters; SetColor and SetAlpha tint letters and outline alike.
class TextView : public Drawable {
public:
    /// `text`, `box`, and the fields of TextStyle and Drawable.
    void Describe(Fields& fields) override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value) { style = value; }
    /// The area to align, wrap and shrink in, centred on the object. With none the text is aligned to the object.
    void SetBox(Vec2 size) { box = size; }
    const TextLayout& Layout() const;

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;
    void CollectTexts(std::vector<std::string>& texts) const override;

protected:
    using Drawable::Drawable;

private:
    /// From the layout's coordinates to the object's.
    Affine Placement() const;

    std::string text;
    TextStyle style;
    Vec2 box{0, 0};
    mutable TextLayout layout;
};

/// A text in the world, such as a damage number. It reads forwards even when its object is mirrored.
class WorldText final : public TextView {
public:
    WorldText() : TextView(Space::World) {}
};

/// A text at a logical screen position, for scenes that have no UI.
class ScreenText final : public TextView {
public:
    ScreenText() : TextView(Space::Screen) {}
};

}  // namespace Engine
