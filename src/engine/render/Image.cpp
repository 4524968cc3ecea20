/*
 * Converts between PNG files, whose colours are straight, and images in memory, whose colours are
 * premultiplied. LoadPng brings a file to RGBA and multiplies row by row; SavePng divides a copy
 * again, so the image itself stays unchanged. Both turn a failure of SDL into an exception.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel Premultiplied(Pixel pixel) {
    if (pixel.a == 255) return pixel;
    if (pixel.a == 0) return {};
    // Adding 127 rounds to the nearest: 150 at alpha 100 gives 15127 / 255 = 59, where plain
    // division would give 58.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

Pixel Straight(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    // Undoes Premultiplied up to rounding: 59 at alpha 100 gives 150. A channel above its alpha,
    // as 200 at alpha 100, would reach 510 and is held at 255.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>(std::min(channel * 255 / pixel.a, 255)); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

Pixel Pixel::Of(Color color) {
    const float alpha = std::clamp(color.a, 0.0f, 1.0f);
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * alpha * 255 + 0.5f);
    };
    // byte(1) is the alpha itself. Half red at half alpha becomes r = 64, a = 128.
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Image::Image(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Image Image::LoadPng(const std::filesystem::path& file) {
    // The reader readies itself on its first use, which must not happen on two threads at once.
    static const bool ready = IMG_Init(IMG_INIT_PNG) != 0;
    (void)ready;
    Surface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    // Baked pages come as RGBA already, and converting a large one would cost a copy of it.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Catches a failed read and a failed conversion alike, as both leave the surface null.
    if (!surface) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));

    Image image(surface->w, surface->h);
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by the pitch, because a surface may pad them beyond the image's width.
        const auto* row = static_cast<const Pixel*>(surface->pixels) + y * (surface->pitch / sizeof(Pixel));
        std::transform(row, row + image.width, &image.At(0, y), Premultiplied);
    }
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), Straight);
    const int pitch = width * static_cast<int>(sizeof(Pixel));
    // The surface only borrows the pixels of `straight`, which must therefore outlive it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace Engine
