#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/scene/Math.h"

namespace Engine {

/// A colour whose red, green and blue are already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel Of(Color color);

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, in rows from the top.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Both throw when the file cannot be read or written.
    static Image LoadPng(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
