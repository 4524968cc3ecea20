/*
 * Records where the object is drawn and shows that path as a strip whose width and color follow
 * the age of each mark. In a late frame the marks age first, then the head is placed, then the
 * tail is trimmed. Drawing walks the same list backwards, from head to tail.
 */
#include "engine/effects/Trail.h"

#include <ranges>

namespace Engine {

void Trail::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("lifetime", lifetime)("spacing", spacing)("width", width);
    fields("colorOverLife", colorOverLife);
    fields.Check(lifetime > 0, "lifetime", "must be positive");
}

float Trail::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < marks.size(); ++i) length += glm::distance(marks[i - 1].position, marks[i].position);
    return length;
}

void Trail::OnDisabled() {
    Drawable::OnDisabled();
    Clear();
}

void Trail::OnLateFrame(float dt) {
    for (Mark& mark : marks) mark.age += dt;

    const Mark head{GetTransform().DrawPosition(), 0};
    const bool isHeadTooClose =
        marks.size() >= 2 && glm::distance(marks.back().position, marks[marks.size() - 2].position) <= spacing;
    // The head mark moves along with the object until it is more than `spacing` from the mark
    // before it; then it stays behind and a new head starts.
    if (isHeadTooClose) marks.pop_back();
    marks.push_back(head);
    TrimTail();
}

void Trail::TrimTail() {
    while (marks.size() >= 2 && marks[1].age >= lifetime) marks.erase(marks.begin());
    // From here on `marks[0]` is older than `lifetime` and `marks[1]` younger, so the divisor
    // below is positive.
    if (marks.size() < 2 || marks[0].age <= lifetime) return;

    // The tail slides toward the next point instead of vanishing a segment at a time.
    const float expired = (marks[0].age - lifetime) / (marks[0].age - marks[1].age);
    // With a lifetime of 0.3 and ages 0.4 and 0.2, `expired` is 0.5: the tail moves halfway, and
    // its new age keeps `life` at 1.
    marks[0] = {Lerp(marks[0].position, marks[1].position, expired), lifetime};
}

void Trail::Draw(Painter& painter) {
    strip.clear();
    for (const Mark& mark : marks | std::views::reverse) {
        const float life = mark.age / lifetime;
        strip.push_back({mark.position, width.At(life), life, colorOverLife.At(life)});
    }
    painter.SetTransform({});
    DrawStrip(painter, sprite, strip);
}

}  // namespace Engine
