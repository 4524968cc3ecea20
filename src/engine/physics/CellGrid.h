#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;

/// Which cells of a grid are solid. Cell (0, 0) is the bottom-left one, and everything outside the grid is empty.
class CellGrid {
public:
    /// A grid point: (x, y) is the bottom-left corner of cell (x, y).
    struct Corner {
        int x = 0;
        int y = 0;
        bool operator==(const Corner&) const = default;
    };

    /// A solid rectangle of whole cells.
    struct Block {
        Corner min;
        Corner max;
    };

    CellGrid() = default;
    CellGrid(int width, int height);

    /// Reads a picture, top row first, in which every character of `solid` stands for a solid cell.
    static CellGrid FromRows(const std::vector<std::string>& rows, std::string_view solid = "#");
    /// A list of such rows.
    static CellGrid FromContent(const Node& node);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsSolid(int x, int y) const;
    /// Throws for a cell outside the grid.
    void SetSolid(int x, int y, bool solid = true);

    /// The closed borders between solid and empty, with a corner only where a border turns. Solid is on the left:
    /// islands run counter-clockwise, caves clockwise.
    std::vector<std::vector<Corner>> Outlines() const;

    /// A few large rectangles that cover every solid cell once.
    std::vector<Block> Blocks() const;

private:
    bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    int width = 0;
    int height = 0;
    std::vector<bool> cells;
};

}  // namespace Engine
