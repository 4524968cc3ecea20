/*
 * Reads a theme's art and legend, and answers the grid parser's lookups of a character's piece.
 */
#include "stage/level/LevelTheme.h"

#include "engine/content/Fields.h"
#include "stage/level/LevelGrid.h"

namespace XLQ::Gameplay {

void LevelTheme::Terrain::Describe(Engine::Fields& fields) {
    fields.Required("ground", ground).Required("rim", rim).Required("earth", earth);
    fields("cap", cap)("side", side)("underside", underside)("topSoil", topSoil)("topSoilDepth", topSoilDepth);
}

void LevelTheme::Dressing::Describe(Engine::Fields& fields) {
    fields.Required("piece", piece)("every", every)("minRun", minRun);
    // `every` is a spacing in cells, so zero or less would have no meaning.
    fields.Check(every > 0, "every", "must be positive");
}

void LevelTheme::Describe(Engine::Fields& fields) {
    fields.Required("backdrop", backdrop).Required("terrain", terrain)("dressing", dressing)("legend", legend);
    for (const auto& [symbol, piece] : legend) {
        fields.Check(symbol.size() == 1, "legend", "names pieces by one character each");
        // `LevelGrid::Parse` tests for ground, start and air before it asks the legend, so a piece
        // under one of those characters could never be placed.
        fields.Check(!LevelGrid::IsReserved(symbol.front()), "legend",
                     "may not take a character that every level uses: " + symbol);
    }
}

// The pointer leads into the legend itself, so it must not be kept longer than the theme.
const Engine::Template* LevelTheme::Piece(char symbol) const {
    const auto found = legend.find(std::string(1, symbol));
    return found == legend.end() ? nullptr : &found->second;
}

}  // namespace XLQ::Gameplay
