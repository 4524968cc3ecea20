#include "engine/render/Miniatures.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

namespace Engine {
namespace {

/// A little above the two texels a pixel that art is baked at.
constexpr float MostTexelsPerPixel = 2.3f;
/// In texels. Smaller sprites are sparks and specks, which are better off in one batch; larger ones are scenery.
constexpr int SmallestIcon = 96, LargestIcon = 768;
constexpr int StrongestReduction = 16;

Pixel Mean(const Image& image, glm::ivec2 from, glm::ivec2 to) {
    int r = 0, g = 0, b = 0, a = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Pixel pixel = image.At(x, y);
            r += pixel.r;
            g += pixel.g;
            b += pixel.b;
            a += pixel.a;
        }
    }
    const int count = (to.x - from.x) * (to.y - from.y);
    return Pixel(r / count, g / count, b / count, a / count);
}

/// Each pixel is the mean of its share of the area at `corner`.
Image Reduce(const Image& page, glm::ivec2 corner, glm::ivec2 size, int reduction) {
    const glm::ivec2 reduced = size / reduction;
    Image result(reduced.x, reduced.y);
    for (int y = 0; y < reduced.y; ++y) {
        for (int x = 0; x < reduced.x; ++x) {
            const glm::ivec2 from = corner + glm::ivec2(x, y) * size / reduced;
            const glm::ivec2 to = corner + glm::ivec2(x + 1, y + 1) * size / reduced;
            result.At(x, y) = Mean(page, from, to);
        }
    }
    return result;
}

}  // namespace

PackedPages::Place TexelsFor(Sprite sprite, Vec2 pixels) {
    Texture& page = *sprite.Page();
    const Vec2 pageSize(page.Width(), page.Height());
    const glm::ivec2 corner(sprite.Uv({0, 1}) * pageSize + 0.5f);
    const glm::ivec2 size = glm::ivec2(sprite.Uv({1, 0}) * pageSize + 0.5f) - corner;

    int reduction = 1;
    if (std::min(size.x, size.y) >= SmallestIcon && std::max(size.x, size.y) <= LargestIcon) {
        const float texelsPerPixel = std::min(size.x / pixels.x, size.y / pixels.y);
        while (reduction < StrongestReduction && texelsPerPixel / reduction > MostTexelsPerPixel) reduction *= 2;
    }
    if (reduction == 1) return {&page, sprite.Uv({0, 0}), sprite.Uv({1, 1})};

    static PackedPages pages;
    static std::map<std::tuple<std::uint32_t, int, int, int>, PackedPages::Place> made;
    PackedPages::Place& place = made[{page.Id(), corner.x, corner.y, reduction}];
    if (!place.texture) {
        // Some atlases bake their shrunk copies beside the sprites, on the same page, where they share its calls.
        if (const Sprite baked = Sprite::Find(fmt::format("{}@{}", sprite.Name(), reduction))) {
            place = {baked.Page(), baked.Uv({0, 0}), baked.Uv({1, 1})};
            return place;
        }
        // A page that the graphics card holds has let go of its pixels; they are decoded for this copy only.
        const bool heldByCard = page.WasForgotten() && !page.IsDecoded();
        place = pages.Add(Reduce(page.Pixels(), corner, size, reduction));
        if (heldByCard) page.ForgetPixels();
    }
    return place;
}

}  // namespace Engine
