#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace XLQ::Gameplay {

/// How one chapter's levels look: the backdrop behind them, the art along the edges of their ground, and the pieces
/// that a level's grid names by one character. Read from `content/levels/themes/`.
class LevelTheme {
public:
    /// The art laid along the ground, each tiled along its edge. Pivots sit on the edge they follow.
    struct Terrain {
        void Describe(Engine::Fields& fields);

        Engine::Template ground;   ///< Gets the solid cells: the layer and the collider.
        Engine::Sprite rim;        ///< Along every top that can be stood on.
        Engine::Sprite cap;        ///< At the left end of a top; mirrored at the right end.
        Engine::Sprite side;       ///< Down every left wall; mirrored on right walls.
        Engine::Sprite underside;  ///< Under every overhang and floating platform.
        Engine::Sprite topSoil;    ///< The first rows below a top, where the earth is lit.
        Engine::Sprite earth;      ///< Everything deeper.
        float topSoilDepth = 2;    ///< Units.
    };

    /// Something that grows along long tops, placed by a rule that gives each level the same look every time.
    struct Dressing {
        void Describe(Engine::Fields& fields);

        Engine::Template piece;
        int every = 7;   ///< Cells of top, on average, between two of them.
        int minRun = 4;  ///< Shorter tops get none.
    };

    void Describe(Engine::Fields& fields);

    const Engine::Template& Backdrop() const { return backdrop; }
    const Terrain& TerrainArt() const { return terrain; }
    const std::vector<Dressing>& Dressings() const { return dressing; }
    /// The piece that a grid character stands for, or null.
    const Engine::Template* Piece(char symbol) const;

private:
    Engine::Template backdrop;
    Terrain terrain;
    std::vector<Dressing> dressing;
    std::map<std::string, Engine::Template> legend;
};

}  // namespace XLQ::Gameplay
