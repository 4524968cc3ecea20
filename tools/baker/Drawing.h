#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/Bitmap.h"

namespace Baker {

/// One rendered picture, ready to be packed.
struct Sprite {
    std::string name;  ///< "<file>", or "<file>/<id>" for a piece of a sheet.
    Bitmap bitmap;
    double width = 0, height = 0;           ///< In SVG px.
    double pivotU = 0.5, pivotV = 0.5;      ///< Fractions of the size, from the bottom left.
    std::vector<double> slice{0, 0, 0, 0};  ///< Left, top, right and bottom borders that do not stretch, in SVG px.
};

/// Renders an SVG file: each top-level `<g data-sprite>` if it has any, or else the whole of it. docs/content.md
/// lists the attributes. Throws `std::runtime_error` naming the file and line of whatever is wrong.
std::vector<Sprite> RenderSprites(const std::filesystem::path& file);

}  // namespace Baker
