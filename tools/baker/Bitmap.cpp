/*
 * Implements the texel work of the baker: measuring ink, bleeding colours, pasting with a border
 * and writing PNG. IsVisible answers false outside the picture, so BleedColors can look past the
 * edges without checks of its own.
 */
#include "baker/Bitmap.h"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace Baker {

bool Bitmap::IsVisible(int x, int y) const {
    return x >= 0 && y >= 0 && x < size.width && y < size.height && At(x, y).a > 0;
}

std::optional<Region> Bitmap::InkBounds() const {
    // Starts inside out, so that the first visible texel sets all four edges; `right` stays -1 if
    // there is none.
    int left = size.width, top = size.height, right = -1, bottom = -1;
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (!IsVisible(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0) return std::nullopt;
    return Region{left, top, right - left + 1, bottom - top + 1};
}

void Bitmap::BleedColors() {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            if (IsVisible(x, y)) continue;
            Texel strongest;
            for (int nearY = y - 1; nearY <= y + 1; ++nearY)
                for (int nearX = x - 1; nearX <= x + 1; ++nearX)
                    if (IsVisible(nearX, nearY) && At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
            // Alpha stays 0, so a filled texel does not count as visible for the next ones and
            // colour spreads by one texel only.
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int border) {
    const auto [width, height] = source.size;
    // Negative offsets are the border: column -2 is clamped to column 0 of the source.
    for (int row = -border; row < height + border; ++row)
        for (int column = -border; column < width + border; ++column)
            At(x + column, y + row) = source.At(std::clamp(column, 0, width - 1), std::clamp(row, 0, height - 1));
}

void Bitmap::WritePng(const std::filesystem::path& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size.width);
    image.height = static_cast<png_uint_32>(size.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The row stride of 0 means tightly packed rows, so Texel must remain four bytes in the order
    // r, g, b, a.
    if (!png_image_write_to_file(&image, file.c_str(), 0, texels.data(), 0, nullptr))
        throw std::runtime_error(fmt::format("{}: cannot be written: {}", file.string(), image.message));
}

}  // namespace Baker
