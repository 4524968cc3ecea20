#include "engine/ui/UiText.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"

namespace Engine {

void UiText::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    style.Describe(fields);
    fields("text", text);
    fields.Action("SetText", this, &UiText::SetText);
}

void UiText::Draw(Painter& painter, const Rect& area) {
    // The colour goes to the letters alone: as a tint it would also stain the outline and the tagged words.
    const Color tint = painter.Tint();
    style.color = tint.WithAlpha(1);
    painter.SetTint(Color{}.WithAlpha(tint.a));
    lines.Set(text, style, area.Size());
    painter.DrawText(lines, area.min);
}

Rect UiText::Extent(const Rect& area) const {
    lines.Set(text, style, area.Size());
    return Affine::From(area.min).Bounds(lines.Bounds());
}

Vec2 UiText::PreferredSize(std::optional<float> width) const {
    TextStyle unbounded = style;
    unbounded.minSize = 0;
    unbounded.wrap = style.wrap && width;
    measured.Set(text, unbounded, {width.value_or(0), 0});
    return glm::ceil(measured.Size());
}

const TextLayout& UiText::Lines() const {
    lines.Set(text, style, Area().Size());
    return lines;
}

}  // namespace Engine
