#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/physics/CellGrid.h"

namespace Engine {
class Node;
}

namespace XLQ::Gameplay {

class LevelTheme;

/// A level's picture of itself, one character a cell: "#" is ground, a space is air, "@" is where the hero starts,
/// and the theme's legend gives every other character a piece. The top row is written first; cell (0, 0) is the
/// bottom-left one. Rows may be shorter than the longest, and are filled with air.
class LevelGrid {
public:
    static constexpr char GROUND = '#', AIR = ' ', START = '@';

    /// A cell that holds a piece of the legend.
    struct Placed {
        char symbol;
        Engine::CellGrid::Corner cell;
    };

    static bool IsReserved(char symbol) { return symbol == GROUND || symbol == AIR || symbol == START; }

    /// Reads the rows and fails at the row of the first character that neither the grid nor `theme` knows, and at
    /// the level when there is not exactly one start.
    static LevelGrid Parse(std::span<const Engine::Node> rows, const LevelTheme& theme, const Engine::Node& level);

    const Engine::CellGrid& Ground() const { return ground; }
    Engine::CellGrid::Corner Start() const { return start; }
    const std::vector<Placed>& Pieces() const { return pieces; }

    /// The maximal runs of ground cells that have air above them, as [first, last] cells of a row.
    struct Run {
        int first, last, row;
    };
    std::vector<Run> Tops() const;
    std::vector<Run> Bottoms() const;
    /// Walls run up a column: `first` and `last` are rows there and `row` is the column.
    std::vector<Run> LeftWalls() const;
    std::vector<Run> RightWalls() const;

private:
    bool IsGroundOrBeyond(int x, int y) const;
    /// Runs of ground cells at which the neighbour (dx, dy) is air, along x when `dy` is not 0, else along y.
    std::vector<Run> Edges(int dx, int dy) const;

    Engine::CellGrid ground;
    Engine::CellGrid::Corner start;
    std::vector<Placed> pieces;
};

}  // namespace XLQ::Gameplay
