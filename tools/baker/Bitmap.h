#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Baker {

/// An extent in texels.
struct Size {
    int width = 0, height = 0;
};

/// A rectangle of texels, from the top left.
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A colour with straight (not premultiplied) alpha.
struct Texel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// A picture in memory, top row first. It starts out transparent.
class Bitmap {
public:
    explicit Bitmap(Size extent = {}) : size(extent), texels(static_cast<size_t>(extent.width * extent.height)) {}

    Size GetSize() const { return size; }
    Texel& At(int x, int y) { return texels[static_cast<size_t>(y * size.width + x)]; }
    const Texel& At(int x, int y) const { return texels[static_cast<size_t>(y * size.width + x)]; }

    /// The smallest region that holds every visible texel; none if the picture is blank.
    std::optional<Region> InkBounds() const;

    /// Gives invisible texels the colour of their visible neighbours, so that filtering draws no dark fringe.
    void BleedColors();

    /// Copies `source` to (x, y) and repeats its outermost texels `border` times around it, so that tiles meet
    /// without a seam. The border must fit inside this picture too.
    void Paste(const Bitmap& source, int x, int y, int border);

    /// Throws `std::runtime_error` if the file cannot be written.
    void WritePng(const std::filesystem::path& file) const;

private:
    bool IsVisible(int x, int y) const;

    Size size;
    std::vector<Texel> texels;
};

}  // namespace Baker
