#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Baker {

/// The drawings of one atlas: its sprites are named "<name>/<file>".
struct AtlasDrawings {
    std::string name;
    std::vector<std::filesystem::path> drawings;
    /// Gives each drawing pages of its own, so that a screen that shows a few of its sprites reads only their page.
    /// Small drawings still share one.
    bool pagePerDrawing = false;
    /// Bakes shrunk copies of the sprites that the game shows much smaller than baked, beside them.
    bool withMiniatures = false;
    /// Marks the pages as ones that nearly every screen draws, which the game keeps on the graphics card throughout.
    bool resident = false;
};

/// Bakes several atlases onto shared pages `<sheet>-<page>.png`, so that sprites of different atlases that are drawn
/// together can share a draw call. Each atlas keeps its own index `<name>.yaml`, and any pages that an atlas had of
/// its own are removed. A bad drawing throws as BakeAtlas does.
void BakeSheet(const std::string& sheet, const std::vector<AtlasDrawings>& atlases,
               const std::filesystem::path& outputFolder);

/// Bakes SVG files into `<name>-<page>.png` and the index `<name>.yaml` in `outputFolder`, in place of any earlier
/// bake of that name. A bad drawing throws `std::runtime_error` naming its file and line, and nothing is written.
void BakeAtlas(const std::string& name, const std::vector<std::filesystem::path>& drawings,
               const std::filesystem::path& outputFolder);

}  // namespace Baker
