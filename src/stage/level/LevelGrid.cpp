/*
 * Turns the written rows into solid cells, one start and a list of placed pieces, then finds the
 * outlines of the ground. Parsing needs the theme already loaded, since each character that is not
 * ground, air or start is looked up in its legend. The four outline queries share one scan that
 * differs only in the direction of the neighbour it tests.
 */
#include "stage/level/LevelGrid.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/content/Node.h"
#include "stage/level/LevelTheme.h"

namespace XLQ::Gameplay {

LevelGrid LevelGrid::Parse(std::span<const Engine::Node> rows, const LevelTheme& theme, const Engine::Node& level) {
    if (rows.empty()) level.Fail("the level has no rows");
    std::size_t width = 0;
    // The longest row sets the width; cells past the end of a shorter row are never set solid, and
    // so stay air.
    for (const auto& row : rows) width = std::max(width, row.Text().size());

    LevelGrid grid;
    grid.ground = Engine::CellGrid(static_cast<int>(width), static_cast<int>(rows.size()));
    int starts = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::string& text = rows[r].Text();
        // Rows are written from the top, but y counts from the bottom: of three rows, the first
        // gets y = 2 and the last y = 0.
        const int y = static_cast<int>(rows.size() - 1 - r);
        for (std::size_t column = 0; column < text.size(); ++column) {
            const char symbol = text[column];
            const Engine::CellGrid::Corner cell{static_cast<int>(column), y};
            if (symbol == GROUND) {
                grid.ground.SetSolid(cell.x, cell.y);
            } else if (symbol == START) {
                grid.start = cell;
                ++starts;
            } else if (symbol != AIR) {
                if (!theme.Piece(symbol))
                    rows[r].Fail(fmt::format("column {}: '{}' is no ground, air, start or piece of the theme",
                                             column + 1, symbol));
                grid.pieces.push_back({symbol, cell});
            }
        }
    }
    // Starts are counted through the whole picture rather than stopped at the second, so that the
    // message can give their number.
    if (starts != 1) level.Fail(fmt::format("a level has one start '{}', and this one has {}", START, starts));
    return grid;
}

// Because of this, ground that touches the left, right or bottom border gets no wall or underside
// there, while ground in the top row still gets a top.
bool LevelGrid::IsGroundOrBeyond(int x, int y) const {
    // The ground goes on past the sides and the bottom of the picture; only the sky above is open.
    if (x < 0 || x >= ground.Width() || y < 0) return true;
    return ground.IsSolid(x, y);
}

// Scans line by line and joins neighbouring edge cells into one run. For tops, a row "## ###" with
// air above gives [0, 1] and [3, 5]; a covered cell splits a run just as a gap does.
std::vector<LevelGrid::Run> LevelGrid::Edges(int dx, int dy) const {
    const bool alongX = dy != 0;
    const int lines = alongX ? ground.Height() : ground.Width();
    const int length = alongX ? ground.Width() : ground.Height();
    std::vector<Run> runs;
    for (int line = 0; line < lines; ++line) {
        for (int at = 0; at < length;) {
            const auto isEdge = [&](int i) {
                const int x = alongX ? i : line, y = alongX ? line : i;
                return ground.IsSolid(x, y) && !IsGroundOrBeyond(x + dx, y + dy);
            };
            if (!isEdge(at)) {
                ++at;
                continue;
            }
            int last = at;
            while (last + 1 < length && isEdge(last + 1)) ++last;
            runs.push_back({at, last, line});
            at = last + 1;
        }
    }
    return runs;
}

std::vector<LevelGrid::Run> LevelGrid::Tops() const {
    return Edges(0, 1);
}

std::vector<LevelGrid::Run> LevelGrid::Bottoms() const {
    return Edges(0, -1);
}

std::vector<LevelGrid::Run> LevelGrid::LeftWalls() const {
    return Edges(-1, 0);
}

std::vector<LevelGrid::Run> LevelGrid::RightWalls() const {
    return Edges(1, 0);
}

}  // namespace XLQ::Gameplay
