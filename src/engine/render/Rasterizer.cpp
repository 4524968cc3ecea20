/*
 * Turns a draw list into pixels on several threads. Rasterize sizes the target and decodes the
 * textures first, then gives each thread an interleaved share of the rows. Each thread clears its
 * own rows and walks the whole list in order, so triangles overlap correctly and no pixel is
 * written by two threads, without any lock. DrawTriangle finds the span of each row from the
 * triangle's edges and steps through the texture in fixed point. Colours are blended as
 * premultiplied by their alpha.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Corner = DrawList::Corner;

/// A pixel with sixteen bits a channel, so that one vector operation works on all four.
using Channels = std::uint16_t __attribute__((vector_size(8)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));

constexpr int MaxThreads = 4;
constexpr int FixedOne = 1 << 16;

Channels Widen(Pixel pixel) {
    return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels);
}

Pixel Narrow(Channels channels) {
    return std::bit_cast<Pixel>(__builtin_convertvector(channels, Bytes));
}

/// `weight` is the share of `to`, out of 256.
Channels Mix(Channels from, Channels to, std::uint16_t weight) {
    // The largest sum is 255 * 256 + 128 = 65408, which still fits in sixteen bits.
    return (from * static_cast<std::uint16_t>(256 - weight) + to * weight + 128) >> 8;
}

/// a * b / 255, rounded.
Channels Multiply(Channels a, Channels b) {
    // Adding the high byte back turns a division by 256 into one by 255: 255 * 255 + 128 = 65153,
    // plus 254 is 65407, and the shift gives 255 again. No step exceeds sixteen bits.
    const Channels product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

Pixel Over(Channels source, Pixel target) {
    const Channels remaining = Channels{255, 255, 255, 255} - source[3];
    // The source is not multiplied by its alpha here, as it already carries it. A colour channel
    // above its alpha can push the sum past 255, so it is limited before Narrow drops the high
    // byte.
    const Channels sum = source + Multiply(Widen(target), remaining);
    return Narrow(sum > 255 ? 255 : sum);
}

/// Reads a texture between its texels. Coordinates are texels in 16.16 fixed point, clamped to the edges.
class Sampler {
public:
    explicit Sampler(const Image& image)
        : texels(image.Pixels().data()), width(image.Width()), height(image.Height()) {}

    int Width() const { return width; }
    int Height() const { return height; }

    Channels At(std::int64_t u, std::int64_t v) const {
        // Texel centres lie at whole numbers here, so the last valid coordinate is width - 1.
        // Clamping also keeps the reads below inside the image, together with the neighbours that
        // fall back to the texel itself at the right and bottom edges.
        u = std::clamp<std::int64_t>(u, 0, std::int64_t{width - 1} * FixedOne);
        v = std::clamp<std::int64_t>(v, 0, std::int64_t{height - 1} * FixedOne);
        const std::int64_t x = u >> 16, y = v >> 16;
        const Pixel* upper = texels + y * width + x;
        const Pixel* lower = y + 1 < height ? upper + width : upper;
        const int right = x + 1 < width ? 1 : 0;

        // Most of the art is flat colour or empty, which needs no mixing.
        const auto bits = [](Pixel pixel) { return std::bit_cast<std::uint32_t>(pixel); };
        const std::uint32_t first = bits(*upper);
        if (first == bits(upper[right]) && first == bits(*lower) && first == bits(lower[right])) return Widen(*upper);

        // The top eight bits of the fraction are the weight. A u of 2.25 texels is 147456, which
        // gives x = 2 and across = 64, a quarter of 256.
        const std::uint16_t across = u >> 8 & 255, down = v >> 8 & 255;
        return Mix(Mix(Widen(*upper), Widen(upper[right]), across), Mix(Widen(*lower), Widen(lower[right]), across),
                   down);
    }

private:
    const Pixel* texels;
    int width, height;
};

/// A value that changes evenly across a triangle.
template <typename T>
struct Gradient {
    T atFirst, perX, perY;

    /// The value at an offset from the first corner.
    T At(float dx, float dy) const { return atFirst + perX * dx + perY * dy; }
};

/// A triangle whose corners are sorted from top to bottom.
struct Triangle {
    Corner a, b, c;

    float DoubleArea() const { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

    // Solves for the plane through the three corner values. `read` may return a number or a
    // vector, so texture coordinates and colours share this code. The area must not be zero.
    template <typename Read>
    auto GradientOf(Read read) const {
        const auto first = read(a), toB = read(b) - first, toC = read(c) - first;
        return Gradient{first, (toB * (c.y - a.y) - toC * (b.y - a.y)) / DoubleArea(),
                        (toC * (b.x - a.x) - toB * (c.x - a.x)) / DoubleArea()};
    }
};

/// Two triangles that share an edge both walk it from the top, so they agree on it to the last bit.
float EdgeAt(const Corner& top, const Corner& bottom, float y) {
    // The edge must not be level, or this divides by zero. DrawTriangle picks the edge by row, so
    // it asks for none that is.
    return top.x + (bottom.x - top.x) * ((y - top.y) / (bottom.y - top.y));
}

/// The first pixel whose centre is at or after `position`, kept within low..high.
int FirstPixel(float position, int low, int high) {
    // A position of 2.5 gives 2 and 2.6 gives 3. As one triangle ends at the pixel where its
    // neighbour begins, a shared edge leaves no gap and draws nothing twice. The clamp comes
    // before the cast because a float outside the range of int cannot be converted.
    return static_cast<int>(std::clamp(std::ceil(position - 0.5f), static_cast<float>(low), static_cast<float>(high)));
}

Channels ToChannels(Floats color) {
    const Ints rounded = __builtin_convertvector(color + 0.5f, Ints);
    return __builtin_convertvector(rounded < 0 ? 0 : rounded > 255 ? 255 : rounded, Channels);
}

/// The rows that one thread draws: every `count`th, from `index`.
struct RowShare {
    int index, count;

    // For index 1 of 4 and row 6 this is 6 + (1 - 2 + 4) % 4 = 9, the next row that leaves a
    // remainder of 1.
    int FirstFrom(int row) const { return row + (index - row % count + count) % count; }
};

// Expects corners sorted by y, and a clip that lies within the target, since row and x are bounded
// by nothing else.
void DrawTriangle(const Triangle& triangle, const Sampler sampler, PixelRect clip, RowShare rows, Image& target) {
    const auto& [a, b, c] = triangle;
    // Skips triangles with no area, and those whose corners are infinite or not a number. A
    // negative area is drawn like a positive one, so the winding does not matter.
    if (!std::isnormal(triangle.DoubleArea())) return;

    // The half texel moves from texture coordinates, where texel 0 has its centre at 0.5, to the
    // sampler's, where it is at 0.
    const auto u = triangle.GradientOf([&](const Corner& corner) { return corner.u * sampler.Width() - 0.5f; });
    const auto v = triangle.GradientOf([&](const Corner& corner) { return corner.v * sampler.Height() - 0.5f; });
    const auto color =
        triangle.GradientOf([](const Corner& corner) { return __builtin_convertvector(Widen(corner.color), Floats); });
    // One colour for all corners saves working out the gradient at each pixel, and plain white
    // saves the multiplication too.
    const bool shaded = a.color != b.color || a.color != c.color;
    const bool tinted = shaded || a.color != Pixel{255, 255, 255, 255};
    const Channels flatColor = Widen(a.color);
    const std::int64_t stepU = std::llround(u.perX * FixedOne), stepV = std::llround(v.perX * FixedOne);

    const int endRow = FirstPixel(c.y, clip.top, clip.bottom);
    for (int row = rows.FirstFrom(FirstPixel(a.y, clip.top, clip.bottom)); row < endRow; row += rows.count) {
        const float y = row + 0.5f;
        // The edge from a to c spans every row, while the other side changes from a-b to b-c at
        // the middle corner. That corner may lie on either side, hence the min and max below.
        const float longEdge = EdgeAt(a, c, y), shortEdge = y < b.y ? EdgeAt(a, b, y) : EdgeAt(b, c, y);
        const int begin = FirstPixel(std::min(longEdge, shortEdge), clip.left, clip.right);
        const int end = FirstPixel(std::max(longEdge, shortEdge), clip.left, clip.right);

        const float dx = begin + 0.5f - a.x, dy = y - a.y;
        // Each row starts afresh from the gradient, so the rounding of the fixed-point steps adds
        // up over one row at most.
        std::int64_t texelU = std::llround(u.At(dx, dy) * FixedOne), texelV = std::llround(v.At(dx, dy) * FixedOne);
        Pixel* pixels = &target.At(0, row);
        for (int x = begin; x < end; ++x, texelU += stepU, texelV += stepV) {
            Channels source = sampler.At(texelU, texelV);
            if (source[3] == 0) continue;
            if (tinted) source = Multiply(source, shaded ? ToChannels(color.At(dx + (x - begin), dy)) : flatColor);
            pixels[x] = source[3] == 255 ? Narrow(source) : Over(source, pixels[x]);
        }
    }
}

void DrawRows(const DrawList& list, RowShare rows, Image& target) {
    for (int row = rows.index; row < target.Height(); row += rows.count) {
        // The whole row is made black first, which leaves the bars around the viewport black.
        std::fill_n(&target.At(0, row), target.Width(), Pixel{0, 0, 0, 255});
        if (row >= list.viewport.top && row < list.viewport.bottom)
            std::fill_n(&target.At(list.viewport.left, row), list.viewport.Width(), list.background);
    }
    for (const DrawList::Batch& batch : list.batches) {
        const Sampler sampler(batch.texture->Pixels());
        const Corner* first = &list.corners[batch.firstCorner];
        for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            // Indices count from the batch's first corner, not from the start of the list.
            std::array corners{first[list.indices[i]], first[list.indices[i + 1]], first[list.indices[i + 2]]};
            std::ranges::sort(corners, {}, &Corner::y);
            DrawTriangle({corners[0], corners[1], corners[2]}, sampler, batch.clip, rows, target);
        }
    }
}

}  // namespace

void Rasterize(const DrawList& list, Image& target) {
    if (target.Width() != list.width || target.Height() != list.height) target = Image(list.width, list.height);

    // Decoding changes a texture and may throw, so it is done before the threads start.
    thread_local std::vector<Texture*> textures;
    // The vector keeps its memory from one call to the next on the same thread, so its old
    // contents must go.
    textures.clear();
    for (const DrawList::Batch& batch : list.batches)
        if (!batch.texture->IsDecoded() && std::ranges::find(textures, batch.texture) == textures.end())
            textures.push_back(batch.texture);
    Texture::DecodeTogether(textures);

    // hardware_concurrency may return 0 when the number is unknown, which becomes one thread.
    const int count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MaxThreads);
    // The threads join when this array is destroyed at the end of the function, so the references
    // they hold to the list, the target and `count` stay valid. `index` is captured by value
    // because the loop changes it.
    std::array<std::jthread, MaxThreads> threads;
    for (int index = 1; index < count; ++index)
        threads[index] = std::jthread([&, index] { DrawRows(list, {index, count}, target); });
    DrawRows(list, {0, count}, target);
}

}  // namespace Engine
