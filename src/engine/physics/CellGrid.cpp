/*
 * Turns a picture of solid cells into geometry, either closed borders or rectangles. Both scans go
 * from the bottom row up and from left to right, with a second grid as their record: `Outlines`
 * marks the undersides it has walked, and `Blocks` clears the cells it has covered. Reading
 * outside the grid gives empty, so the walks need no edge checks, while writing there throws.
 */
#include "engine/physics/CellGrid.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"

namespace Engine {
namespace {

using Corner = CellGrid::Corner;

/// Headings count quarter turns to the left, starting from east.
constexpr int east = 0;
constexpr Corner stepOf[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
// Offset from a corner to the cell ahead on the left, by heading. From corner (2, 3) that is cell
// (2, 3) going east and cell (1, 3) going north.
constexpr Corner cellAheadLeftOf[] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};

int LeftOf(int heading) {
    return (heading + 1) % 4;
}

int RightOf(int heading) {
    // Adding 3 instead of taking away 1 keeps the result from 0 to 3: right of east is 3, south.
    return (heading + 3) % 4;
}

/// Where a border goes on from a corner. Left comes first, so cells that only touch diagonally are not joined.
int NextHeading(const CellGrid& grid, Corner at, int heading) {
    const auto isSolidAheadLeft = [&](int towards) {
        return grid.IsSolid(at.x + cellAheadLeftOf[towards].x, at.y + cellAheadLeftOf[towards].y);
    };
    if (!isSolidAheadLeft(heading)) return LeftOf(heading);
    // The cell ahead on the left as seen from the right-hand heading is the one ahead on the
    // right. If it is solid too, the way is blocked and the border turns right.
    return isSolidAheadLeft(RightOf(heading)) ? RightOf(heading) : heading;
}

/// Walks the border that runs under cell `start`, and marks in `walked` each cell whose underside it passes.
std::vector<Corner> TraceOutline(const CellGrid& grid, Corner start, CellGrid& walked) {
    std::vector<Corner> outline;
    Corner at = start;
    int heading = east;
    // Both place and heading must match to finish, since a border can pass one corner twice where
    // cells touch diagonally. A lone cell at (0, 0) gives (1, 0), (1, 1), (0, 1), (0, 0).
    do {
        if (heading == east) walked.SetSolid(at.x, at.y);
        at = {at.x + stepOf[heading].x, at.y + stepOf[heading].y};
        const int next = NextHeading(grid, at, heading);
        if (next != heading) outline.push_back(at);
        heading = next;
    } while (at != start || heading != east);
    return outline;
}

bool IsRunSolid(const CellGrid& grid, int fromX, int toX, int y) {
    for (int x = fromX; x < toX; ++x)
        if (!grid.IsSolid(x, y)) return false;
    return true;
}

/// Removes from the grid, and returns, the widest and then tallest block that starts at a solid cell.
CellGrid::Block TakeBlock(CellGrid& grid, Corner min) {
    // `min` must be solid. Otherwise the run is empty, `IsRunSolid` holds for any row, and the
    // upward loop never ends. `max` lies one past the last cell.
    Corner max = min;
    while (grid.IsSolid(max.x, min.y)) ++max.x;
    for (; IsRunSolid(grid, min.x, max.x, max.y); ++max.y)
        for (int x = min.x; x < max.x; ++x) grid.SetSolid(x, max.y, false);
    return {min, max};
}

}  // namespace

CellGrid::CellGrid(int width, int height) : width(width), height(height), cells(width * height) {}

CellGrid CellGrid::FromRows(const std::vector<std::string>& rows, std::string_view solid) {
    size_t longest = 0;
    for (const std::string& row : rows) longest = std::max(longest, row.size());

    CellGrid grid(static_cast<int>(longest), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.height; ++y) {
        // Rows come top first but y counts upwards: of three rows, y = 0 reads `rows[2]`. Cells
        // past the end of a short row stay empty.
        const std::string& row = rows[grid.height - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) grid.SetSolid(x, y, solid.find(row[x]) != std::string_view::npos);
    }
    return grid;
}

CellGrid CellGrid::FromContent(const Node& node) {
    return FromRows(Fields::Parse<std::vector<std::string>>(node));
}

bool CellGrid::IsSolid(int x, int y) const {
    return Contains(x, y) && cells[y * width + x];
}

void CellGrid::SetSolid(int x, int y, bool solid) {
    if (!Contains(x, y)) throw std::out_of_range("The cell lies outside the grid");
    cells[y * width + x] = solid;
}

std::vector<std::vector<Corner>> CellGrid::Outlines() const {
    std::vector<std::vector<Corner>> outlines;
    CellGrid walked(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A closed border has at least one underside, around caves too. In a 3 by 3 ring the
            // outer border starts at cell (0, 0), and the cave's at cell (1, 2), above the hole.
            const bool hasUnderside = IsSolid(x, y) && !IsSolid(x, y - 1);
            if (hasUnderside && !walked.IsSolid(x, y)) outlines.push_back(TraceOutline(*this, {x, y}, walked));
        }
    }
    return outlines;
}

std::vector<CellGrid::Block> CellGrid::Blocks() const {
    std::vector<Block> blocks;
    CellGrid uncovered = *this;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (uncovered.IsSolid(x, y)) blocks.push_back(TakeBlock(uncovered, {x, y}));
    return blocks;
}

}  // namespace Engine
