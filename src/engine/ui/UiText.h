#pragma once

#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// UTF-8 text set in its rectangle. Content gives the fields of a TextStyle beside `text`.
class UiText final : public UiGraphic, public UiContent {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Rect& area) override;
    Rect Extent(const Rect& area) const override;
    std::string_view ReadableText() const override { return Lines().PlainText(); }
    Vec2 PreferredSize(std::optional<float> width) const override;

    const std::string& Text() const { return text; }
    void SetText(const std::string& value) { text = value; }
    /// The style's own colour is not used: a text has the colour of its graphic.
    TextStyle& Style() { return style; }

    /// The text as it is set now, from the bottom-left of Area().
    const TextLayout& Lines() const;

private:
    std::string text;
    TextStyle style;
    mutable TextLayout lines, measured;
};

}  // namespace Engine
