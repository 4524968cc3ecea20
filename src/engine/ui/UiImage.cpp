/*
 * Draws a sprite into a rectangle, possibly only in part, as for a gauge. Draw first lets the
 * scaling choose the target rectangle and the part of the sprite, then cuts both by the fill
 * amount. Rectangles here are often fractions from 0 to 1, which PointOf and PartOf map onto real
 * ones.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/render/Painter.h"
#include "engine/ui/UiRect.h"

namespace Engine {

constexpr auto EnumNames(UiImage::Scaling) {
    using enum UiImage::Scaling;
    return std::to_array<Named<UiImage::Scaling>>({{"Stretch", Stretch}, {"Contain", Contain}, {"Cover", Cover}});
}

constexpr auto EnumNames(UiImage::Fill) {
    using enum UiImage::Fill;
    return std::to_array<Named<UiImage::Fill>>({{"Right", Right},
                                                {"Left", Left},
                                                {"Up", Up},
                                                {"Down", Down},
                                                {"Clockwise", Clockwise},
                                                {"CounterClockwise", CounterClockwise}});
}

namespace {

Vec2 PointOf(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return {PointOf(rect, fractions.min), PointOf(rect, fractions.max)};
}

// Left with 0.25 keeps x from 0.75 to 1. The round fills leave the whole square, since DrawSector
// does their cutting.
Rect FilledFractions(UiImage::Fill fill, float amount) {
    Rect filled{Vec2{0}, Vec2{1}};
    if (fill == UiImage::Fill::Right) filled.max.x = amount;
    if (fill == UiImage::Fill::Left) filled.min.x = 1 - amount;
    if (fill == UiImage::Fill::Up) filled.max.y = amount;
    if (fill == UiImage::Fill::Down) filled.min.y = 1 - amount;
    return filled;
}

bool HasSlices(Sprite sprite) {
    const Slice& slice = sprite.Borders();
    return slice.left + slice.top + slice.right + slice.bottom > 0;
}

/// A fan from the centre, a triangle for each eighth of a turn, so that none cuts a corner. Clockwise is positive.
void DrawSector(Painter& painter, Sprite sprite, const Rect& part, const Rect& area, float degrees) {
    static constexpr int FAN[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};
    constexpr float STEP = 45;
    // One fraction places the vertex both on screen and in the sprite, so the sector uncovers the
    // picture without distorting it.
    const auto vertexAt = [&](Vec2 fraction) { return Vertex{PointOf(area, fraction), PointOf(part, fraction)}; };

    // 100 degrees need 3 triangles, hence 5 vertices and 9 indices. A full turn needs 8 triangles
    // and 10 vertices, which is what the arrays hold.
    const int triangles = static_cast<int>(std::ceil(std::abs(degrees) / STEP));
    std::array<Vertex, 10> vertices{vertexAt(Vec2{0.5f})};
    for (int i = 0; i <= triangles; ++i) {
        // The last step stops at the exact angle: for 100 degrees the rim lies at 0, 45, 90 and
        // 100.
        const float angle = glm::radians(std::copysign(std::min(STEP * i, std::abs(degrees)), degrees));
        const Vec2 ray{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the ray out to the edge of the square. At 45
        // degrees both components are equal, which gives the corner (1, 1); at 0 it is the middle
        // of the top, (0.5, 1).
        vertices[i + 1] = vertexAt(0.5f + ray * 0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    }
    painter.DrawMesh(sprite, std::span(vertices).first(triangles + 2), std::span(FAN).first(triangles * 3));
}

}  // namespace

void UiImage::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    fields("sprite", sprite)("disabledSprite", disabledSprite)("scaling", scaling)("borderScale", borderScale);
    fields("fill", fill)("fillAmount", fillAmount)("additive", additive);
    fields.Check(fillAmount >= 0 && fillAmount <= 1, "fillAmount", "must be from 0 to 1");
    fields.Action("SetFillAmount", this, &UiImage::SetFillAmount);
}

void UiImage::SetNativeSize() {
    // The object must have a UiRect of its own, as the result is used unchecked.
    GetComponent<UiRect>()->SetOwnSize(sprite.Size());
}

void UiImage::SetFillAmount(float value) {
    fillAmount = value > 0 ? std::min(value, 1.0f) : 0;  // The 0 / 0 of an empty gauge ends up here too.
}

void UiImage::Draw(Painter& painter, const Rect& area) {
    const auto shown = LooksDisabled() && disabledSprite ? disabledSprite : sprite;
    if (!shown || area.IsEmpty() || fillAmount <= 0) return;
    if (additive) painter.SetBlend(Blend::Additive);

    Rect target = area, part{Vec2{0}, Vec2{1}};
    // For a 50 by 50 sprite in a 200 by 100 area this is (4, 2). Contain takes the smaller and
    // draws 100 by 100 in the centre; Cover divides by the larger and shows the full width but the
    // middle half of the height.
    const Vec2 stretch = area.Size() / shown.Size();
    if (scaling == Scaling::Contain)
        target = Rect::Around(area.Center(), shown.Size() * std::min(stretch.x, stretch.y));
    if (scaling == Scaling::Cover) part = Rect::Around(Vec2{0.5f}, stretch / std::max(stretch.x, stretch.y));

    const Rect filled = FilledFractions(fill, fillAmount);
    // Round fills come first, so a sprite with slices is then drawn as a plain picture. A straight
    // fill of a sliced sprite shrinks the rectangle instead of cropping the sprite.
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise)
        DrawSector(painter, shown, part, target, fillAmount * (fill == Fill::Clockwise ? 360 : -360));
    else if (HasSlices(shown))
        painter.DrawSliced(shown, PartOf(target, filled), {}, borderScale);
    else
        painter.DrawSpritePart(shown, PartOf(part, filled), PartOf(target, filled));
}

}  // namespace Engine
