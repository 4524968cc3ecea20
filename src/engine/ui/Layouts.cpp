/*
 * Measures child rectangles and places them in a line or a grid. PreferredSize tells how much room
 * the children need, and Arrange gives each its rectangle through Assign. Both go through
 * ForEachMember, so they agree on which children take part. Corners are counted downward from the
 * top until CellAt turns them into coordinates whose y points up.
 */
#include "engine/ui/Layouts.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace Engine {

// The argument only selects the overload; its value is not read.
constexpr auto EnumNames(Layout::Align) {
    using enum Layout::Align;
    return std::to_array<Named<Layout::Align>>(
        {{"Start", Start}, {"Center", Center}, {"End", End}, {"Stretch", Stretch}});
}

namespace {

template <class Visit>
void ForEachMember(const SceneObject& parent, Visit visit) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const SceneObject& child = parent.Child(i);
        const auto rect = child.GetComponent<UiRect>();
        // Only the child's own switch counts, so children below an inactive ancestor are still
        // measured.
        if (rect && child.IsActiveSelf() && !rect->IgnoresLayout()) visit(*rect);
    }
}

/// The part of the spare room that goes before the content.
float Lead(Layout::Align align, float spare) {
    // Spare room may be negative: content 20 too long starts 10 before the room and sticks out
    // equally at both ends.
    if (align == Layout::Align::Center) return spare / 2;
    return align == Layout::Align::End ? spare : 0;
}

/// `corner` is measured rightward and downward from the top-left of `room`.
Rect CellAt(const Rect& room, Vec2 corner, Vec2 size) {
    // In a room whose top is at 100, a cell 20 high placed 10 down has its lower edge at 70.
    const Vec2 min{room.min.x + corner.x, room.max.y - corner.y - size.y};
    return {min, min + size};
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("padding", padding)("spacing", spacing)("align", align);
    fields.Check(align != Align::Stretch, "align", "cannot stretch along the line: let the children grow");
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("crossAlign", crossAlign);
}

Vec2 LineLayout::PreferredSize(std::optional<float>) const {
    const int across = 1 - along;
    Vec2 size{0};
    float gap = 0;
    ForEachMember(Owner(), [&](const UiRect& member) {
        // A growing child adds its gap but no length, so the spare room found in Arrange is what
        // such children share. The gap is 0 before the first child: three of 50 with spacing 10
        // need 170.
        size[along] += gap + (member.Grow() > 0 ? 0 : member.OwnSize()[along]);
        size[across] = std::max(size[across], member.OwnSize()[across]);
        gap = spacing[along];
    });
    return size + padding.Total();
}

void LineLayout::Arrange(const Rect& area) const {
    const int across = 1 - along;
    const Rect room = padding.Shrink(area);
    // The padding is in both terms and cancels out. The result is negative when the children do
    // not fit.
    const float spare = area.Size()[along] - PreferredSize(std::nullopt)[along];
    float shares = 0;
    ForEachMember(Owner(), [&](const UiRect& member) { shares += member.Grow(); });

    Vec2 corner{0};
    corner[along] = shares > 0 ? 0 : Lead(align, spare);
    ForEachMember(Owner(), [&](UiRect& member) {
        Vec2 size = member.OwnSize();
        // A spare 90 shared by grows of 1 and 2 gives 30 and 60. Without spare room the growing
        // children shrink to nothing.
        if (member.Grow() > 0) size[along] = std::max(spare, 0.0f) * member.Grow() / shares;
        if (crossAlign == Align::Stretch) size[across] = room.Size()[across];
        corner[across] = Lead(crossAlign, room.Size()[across] - size[across]);
        member.Assign(CellAt(room, corner, size));
        corner[along] += size[along] + spacing[along];
    });
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cell", cell)("columns", columns);
    fields.Check(cell.x > 0 && cell.y > 0, "cell", "must be positive");
}

Vec2 GridLayout::PreferredSize(std::optional<float> width) const {
    int count = 0;
    ForEachMember(Owner(), [&](const UiRect&) { ++count; });
    // With neither a width nor fixed columns, all children go in one row. The minimum of 1 keeps
    // the division below from failing when there are none.
    const int perRow = width || columns > 0 ? ColumnsIn(width.value_or(0)) : std::max(count, 1);
    // Rounds the rows up: 7 children at 3 per row give 9 / 3 = 3.
    return SizeOf(std::min(count, perRow), (count + perRow - 1) / perRow) + padding.Total();
}

void GridLayout::Arrange(const Rect& area) const {
    const Rect room = padding.Shrink(area);
    const int perRow = ColumnsIn(area.Size().x);
    // Aligns a full row rather than the children present, so a shorter last row still starts at
    // the first column.
    const Vec2 first{Lead(align, room.Size().x - SizeOf(perRow, 1).x), 0};
    int index = 0;
    ForEachMember(Owner(), [&](UiRect& member) {
        member.Assign(CellAt(room, first + Vec2(index % perRow, index / perRow) * (cell + spacing), cell));
        ++index;
    });
}

int GridLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    constexpr float ROUNDING = 0.01f;  // An exact fit must not lose a column.
    // A row has one gap fewer than cells, so one spacing is added before dividing. Three cells of
    // 88 with spacing 10 take 284, and 294.01 / 98 gives 3.
    return std::max(1, static_cast<int>((width - padding.Total().x + spacing.x + ROUNDING) / (cell.x + spacing.x)));
}

Vec2 GridLayout::SizeOf(int columnCount, int rowCount) const {
    // Removes the gap after the last cell; the lower bound keeps an empty grid at 0 rather than
    // minus one spacing.
    return glm::max(Vec2(columnCount, rowCount) * (cell + spacing) - spacing, 0.0f);
}

}  // namespace Engine
