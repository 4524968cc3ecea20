/*
 * Renders SVG files into sprites with librsvg and Cairo. A Drawing reads a file's attributes
 * through SvgSource and gives librsvg the text with its style sheets put in. For each sprite,
 * MakeSprite settles the scale and the box, renders that box, and works out pivot and slice
 * relative to it. A group without a box of its own is rendered twice, first by InkBox to find what
 * it paints. Errors from librsvg go through Check, which ties them to an element.
 */
#include "baker/Drawing.h"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "baker/Packing.h"
#include "baker/SvgSource.h"

namespace Baker {
namespace {

using Element = SvgSource::Element;
using Box = RsvgRectangle;  ///< In the file's own coordinates.

// Texels per SVG px where neither the sprite nor the `<svg>` sets data-scale.
constexpr double defaultScale = 2;
constexpr double filterReach = 48;  ///< SVG px searched for ink beyond a group's shapes, where a blur may spread.

/// Cairo keeps premultiplied ARGB words.
Texel Unpremultiplied(uint32_t word) {
    const uint32_t alpha = word >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Half of alpha is added to round to the nearest value: channel 64 at alpha 128 gives
        // (16320 + 64) / 128 = 128.
        return static_cast<uint8_t>((((word >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Bitmap ToBitmap(cairo_surface_t* surface, Size size) {
    // Cairo may still hold back drawing; it must reach memory before the data is read directly.
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    Bitmap bitmap(size);
    // The stride counts bytes and may be more than four per texel of width, so the rows advance by
    // it and not by the width.
    for (int y = 0; y < size.height; ++y, row += cairo_image_surface_get_stride(surface))
        for (int x = 0; x < size.width; ++x)
            bitmap.At(x, y) = Unpremultiplied(reinterpret_cast<const uint32_t*>(row)[x]);
    return bitmap;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

/// The drawing's text with each `@import url(sheet.css);` replaced by the sheet itself, found from the drawing's
/// folder. The SVG library reads only sheets beside a drawing or below it, and the folders of content/art share one
/// palette that stands above them.
std::string WithStyleSheets(const std::filesystem::path& file) {
    constexpr std::string_view IMPORT = "@import url(";
    const std::string text = ReadText(file);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(IMPORT); at != std::string::npos; at = text.find(IMPORT, from)) {
        const std::size_t close = text.find(')', at);
        // An import without a closing bracket stays in the text as it is.
        if (close == std::string::npos) break;
        std::string name = text.substr(at + IMPORT.size(), close - at - IMPORT.size());
        // `url("../palette.css")` becomes ../palette.css.
        std::erase_if(name, [](char c) { return c == '\'' || c == '"' || c == ' '; });
        result.append(text, from, at - from);
        // The search goes on in the drawing's text, so imports inside the sheet itself are not
        // expanded.
        result += ReadText(file.parent_path() / name);
        from = close + 1;
        if (from < text.size() && text[from] == ';') ++from;
    }
    return result.append(text, from);
}

/// An open SVG file. An `Element` given to it is either the root, for the whole file, or a sprite group.
class Drawing {
public:
    // ReadCanvas uses `source`, so `source` must stay declared before `canvas`.
    explicit Drawing(const std::filesystem::path& file) : source(file), canvas(ReadCanvas()) {
        GError* error = nullptr;
        const std::string text = WithStyleSheets(file);
        // A stream in memory has no place of its own; the base file tells librsvg where relative
        // references start.
        GFile* base = g_file_new_for_path(file.c_str());
        // The stream borrows `text` without copying it, which works because the handle is read to
        // the end before `text` goes out of scope.
        GInputStream* stream = g_memory_input_stream_new_from_data(text.data(), std::ssize(text), nullptr);
        handle.reset(rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error));
        g_object_unref(stream);
        g_object_unref(base);
        // Comes after both objects are released, since it may throw.
        Check(source.Root(), error);
    }

    std::vector<Sprite> Sprites() const {
        if (source.SpriteGroups().empty()) return {MakeSprite(source.Root())};
        std::vector<Sprite> sprites;
        for (const Element group : source.SpriteGroups()) sprites.push_back(MakeSprite(group));
        return sprites;
    }

private:
    Box ReadCanvas() const {
        if (const std::optional<Box> viewBox = ReadBox(source.Root(), "viewBox")) return *viewBox;
        const auto width = source.Numbers(source.Root(), "width", 1);
        const auto height = source.Numbers(source.Root(), "height", 1);
        if (!width || !height) source.Fail(source.Root(), "<svg> needs a viewBox, or a width and a height");
        return {0, 0, width->front(), height->front()};
    }

    std::optional<Box> ReadBox(Element element, const char* attribute) const {
        const auto numbers = source.Numbers(element, attribute, 4);
        if (!numbers) return std::nullopt;
        return Box{(*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]};
    }

    /// A setting of a sprite; one on the `<svg>` serves every group that lacks its own.
    std::optional<std::vector<double>> Setting(Element element, const char* attribute, size_t count) const {
        // The sprite's own value wins as a whole; it is not merged with the one on the root.
        const auto own = source.Numbers(element, attribute, count);
        return own ? own : source.Numbers(source.Root(), attribute, count);
    }

    Sprite MakeSprite(Element element) const {
        const bool wholeFile = element == source.Root();
        const double scale = Setting(element, "data-scale", 1).value_or(std::vector{defaultScale}).front();
        if (scale <= 0) source.Fail(element, "data-scale must be above 0");

        // Read without the fallback to the `<svg>`, so a data-box there applies only when the
        // whole file is one sprite.
        std::optional<Box> box = ReadBox(element, "data-box");
        if (!box) box = wholeFile ? canvas : InkBox(element, scale);

        Sprite sprite;
        sprite.name = source.File().stem().string();
        if (!wholeFile) sprite.name += "/" + *SvgSource::Text(element, "id");
        sprite.bitmap = Render(element, *box, scale);
        sprite.bitmap.BleedColors();
        sprite.width = box->width;
        sprite.height = box->height;
        // The pivot is given in the file's coordinates and stored as fractions of the box, with V
        // flipped because SVG counts y downwards. In a box at (10, 0) of 40x40, pivot (20, 30)
        // becomes (0.25, 0.25).
        if (const auto pivot = Setting(element, "data-pivot", 2)) {
            sprite.pivotU = ((*pivot)[0] - box->x) / box->width;
            sprite.pivotV = 1 - ((*pivot)[1] - box->y) / box->height;
        }
        if (const auto slice = Setting(element, "data-slice", 4)) sprite.slice = *slice;
        // Opposite borders may meet but not overlap: 25 and 20 do not fit a width of 40.
        if (sprite.slice[0] + sprite.slice[2] > box->width || sprite.slice[1] + sprite.slice[3] > box->height)
            source.Fail(element, "the data-slice borders are larger than the sprite");
        return sprite;
    }

    /// What a group paints, and one clear texel around it so that its edges stay smooth when it is turned.
    Box InkBox(Element group, double scale) const {
        // This viewport starts at 0, so the measured shapes lack the canvas offset, which is added
        // back below.
        const Box viewport{0, 0, canvas.width, canvas.height};
        Box shapes{};
        GError* error = nullptr;
        rsvg_handle_get_geometry_for_layer(handle.get(), Selector(group).c_str(), &viewport, &shapes, nullptr, &error);
        Check(group, error);

        // Snaps to the texel grid, so that the final box cuts at the same texel edges as the trial
        // picture: at scale 2, 10.3 becomes 10.
        const auto wholeTexels = [&](double length) { return std::floor(length * scale) / scale; };
        const Box searched{wholeTexels(canvas.x + shapes.x - filterReach),
                           wholeTexels(canvas.y + shapes.y - filterReach), wholeTexels(shapes.width + 2 * filterReach),
                           wholeTexels(shapes.height + 2 * filterReach)};
        // The trial picture must itself pass the size limit in Render, with 96 px more on each
        // dimension than the shapes.
        const std::optional<Region> ink = Render(group, searched, scale).InkBounds();
        if (!ink) source.Fail(group, "this sprite draws nothing");
        // Ink from texel 97, 20 texels wide, gives at scale 2 a box 48 px into the searched area
        // and 11 px wide, which is 22 texels.
        return {searched.x + (ink->x - 1) / scale, searched.y + (ink->y - 1) / scale, (ink->width + 2) / scale,
                (ink->height + 2) / scale};
    }

    Bitmap Render(Element element, const Box& box, double scale) const {
        const double width = std::round(box.width * scale), height = std::round(box.height * scale);
        if (std::min(width, height) < 1 || std::max(width, height) > largestSprite)
            source.Fail(element, fmt::format("a sprite of {}x{} texels does not fit: each side must be 1 to {}", width,
                                             height, largestSprite));
        const Size size{static_cast<int>(width), static_cast<int>(height)};

        const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height), cairo_surface_destroy);
        const std::unique_ptr<cairo_t, void (*)(cairo_t*)> context(cairo_create(surface.get()), cairo_destroy);
        // Uses the rounded size, so that the box fills the bitmap exactly. A width of 10.3 px at
        // scale 2 is rounded from 20.6 to 21 texels, and the factor becomes about 2.04.
        cairo_scale(context.get(), width / box.width, height / box.height);
        // Called after the scaling, so the shift is in SVG px and brings the box's top left corner
        // to texel (0, 0).
        cairo_translate(context.get(), -box.x, -box.y);

        GError* error = nullptr;
        // Both calls take the canvas as viewport, which keeps the file's coordinates unchanged, so
        // one box fits either case.
        if (element == source.Root())
            rsvg_handle_render_document(handle.get(), context.get(), &canvas, &error);
        else
            rsvg_handle_render_layer(handle.get(), context.get(), Selector(element).c_str(), &canvas, &error);
        Check(element, error);
        return ToBitmap(surface.get(), size);
    }

    static std::string Selector(Element group) { return "#" + *SvgSource::Text(group, "id"); }

    /// Takes over `error` and reports it, if there is one.
    void Check(Element element, GError* error) const {
        // Owned before the test, so that the error is freed even when Fail throws.
        const std::unique_ptr<GError, void (*)(GError*)> owned(error, g_error_free);
        if (owned) source.Fail(element, owned->message);
    }

    SvgSource source;
    Box canvas;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle{nullptr, g_object_unref};
};

}  // namespace

std::vector<Sprite> RenderSprites(const std::filesystem::path& file) {
    return Drawing(file).Sprites();
}

}  // namespace Baker
