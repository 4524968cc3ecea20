#pragma once

#include "engine/ui/UiRect.h"

namespace Engine {

/// Places the active children that have a UiRect, in their order, within its own object's UiRect.
class Layout : public Component, public UiContent {
public:
    /// From the left or the top.
    enum class Align { Start, Center, End, Stretch };

    void Describe(Fields& fields) override;
    virtual void Arrange(const Rect& area) const = 0;

protected:
    Insets padding;
    Vec2 spacing{0};
    Align align = Align::Start;  ///< Where the children go along a line that they do not fill.
};

/// Lines its children up at their own sizes; those that `grow` share the room left over.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;
    void Arrange(const Rect& area) const override;
    Vec2 PreferredSize(std::optional<float> width) const override;

protected:
    /// `along` is 0 for x and 1 for y.
    explicit LineLayout(int along) : along(along) {}

private:
    int along;
    Align crossAlign = Align::Center;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Cells of one size, in rows from the top-left.
class GridLayout final : public Layout {
public:
    void Describe(Fields& fields) override;
    void Arrange(const Rect& area) const override;
    Vec2 PreferredSize(std::optional<float> width) const override;

    Vec2 CellSize() const { return cell; }
    void SetCellSize(Vec2 value) { cell = value; }

private:
    int ColumnsIn(float width) const;
    Vec2 SizeOf(int columnCount, int rowCount) const;

    Vec2 cell{88};
    int columns = 0;  ///< 0 for as many as the width holds.
};

}  // namespace Engine
