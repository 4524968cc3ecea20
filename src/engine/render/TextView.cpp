/*
 * Lays the text out anew whenever drawing, bounds or text collection ask for it, so the setters
 * need only store values. Placement then maps layout pixels to the object's space.
 */
#include "engine/render/TextView.h"

#include "engine/content/Fields.h"

namespace Engine {

void TextView::Describe(Fields& fields) {
    DescribePlacement(fields);
    style.Describe(fields);
    fields("text", text)("box", box);
}

const TextLayout& TextView::Layout() const {
    layout.Set(text, style, box);
    return layout;
}

void TextView::Draw(Painter& painter) {
    painter.SetTransform(painter.GetTransform() * Placement());
    painter.DrawText(Layout());
}

std::optional<Rect> TextView::LocalBounds() const {
    const Rect lines = Layout().Bounds();
    return Placement().Bounds({lines.min - style.outline, lines.max + style.outline});
}

void TextView::CollectTexts(std::vector<std::string>& texts) const {
    if (style.color.a > 0 && !Layout().PlainText().empty()) texts.push_back(Layout().PlainText());
}

Affine TextView::Placement() const {
    // A negative x scale cancels the object's mirroring. The offset is scaled too, which keeps the
    // box centred: at 1/60, a width of 200 runs from -1.67 to 1.67, or back again when mirrored.
    const Vec2 scale = Vec2(GetTransform().IsMirrored() ? -1 : 1, 1) * UnitsPerPixel();
    return Affine::From(-box / 2.0f * scale, 0, scale);
}

}  // namespace Engine
