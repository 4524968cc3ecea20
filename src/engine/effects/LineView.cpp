/*
 * Draws a sprite as a straight strip between two points, cut into one piece per repeat. The points
 * are in world space unless `local` is set, and both drawing and bounds allow for that.
 */
#include "engine/effects/LineView.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/effects/Strip.h"

namespace Engine {

void LineView::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("start", start)("end", end)("local", local)("width", width);
    fields("repeatLength", repeatLength);
}

void LineView::SetPoints(Vec2 from, Vec2 to) {
    start = from;
    end = to;
}

void LineView::Draw(Painter& painter) {
    if (start == end) return;
    if (!local) painter.SetTransform({});

    // A sprite in an atlas cannot wrap, so each repeat is a piece of its own.
    const float repeats = repeatLength > 0 ? glm::distance(start, end) / repeatLength : 1;
    // With a length of 2.5, a repeat of 1 and an offset of 0.25, pieces start at -0.25, 0.75 and
    // 1.75. Clamping trims the first to 0 to 0.75, showing the sprite from 0.25 to 1, and the last
    // to 1.75 to 2.5.
    for (float pieceStart = -glm::fract(textureOffset); pieceStart < repeats; pieceStart += 1) {
        const auto pointAt = [&](float repeat) {
            const float within = std::clamp(repeat, 0.0f, repeats);
            return StripPoint{Lerp(start, end, within / repeats), width, within - pieceStart, {}};
        };
        const StripPoint piece[] = {pointAt(pieceStart), pointAt(pieceStart + 1)};
        DrawStrip(painter, sprite, piece);
    }
}

std::optional<Rect> LineView::LocalBounds() const {
    const Rect bounds{glm::min(start, end) - width, glm::max(start, end) + width};
    // The result must be in the object's own coordinates, so a box around world points is taken
    // back through the inverse matrix.
    return local ? bounds : GetTransform().DrawMatrix().Inverse().Bounds(bounds);
}

}  // namespace Engine
