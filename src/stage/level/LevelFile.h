#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"
#include "stage/level/LevelGrid.h"

namespace Engine {
class Fields;
}

namespace XLQ::Gameplay {

class LevelTheme;

/// One level, as written under `content/levels/`: its chapter's theme, a picture of its ground and common pieces
/// (`LevelGrid`), and the pieces that need settings, as objects placed in cells of the picture. Everything wrong with
/// it fails when it is read, at the line that holds the mistake.
///
///     theme: Bamboo
///     rows:
///       - "      T      "
///       - "  @       o  "
///       - "#############"
///     pieces:
///       Ledge: {extends: Stage/Pieces/LedgeRight, position: [9, 3]}
class LevelFile {
public:
    static constexpr std::string_view FOLDER = "levels/";
    static constexpr std::string_view THEMES = "levels/themes/";

    /// The level `levels/<name>`, read once a run. Throws what is wrong with it.
    static std::shared_ptr<const LevelFile> Load(std::string_view name, const Engine::Node* namedAt = nullptr);

    void Describe(Engine::Fields& fields);

    const LevelTheme& Theme() const { return *theme; }
    const LevelGrid& Grid() const { return grid; }
    /// Object forms by name; positions are in cells of the grid, from its bottom-left corner.
    const Engine::Node& Pieces() const { return pieces; }

private:
    std::shared_ptr<const LevelTheme> theme;
    LevelGrid grid;
    Engine::Node pieces;
};

}  // namespace XLQ::Gameplay
