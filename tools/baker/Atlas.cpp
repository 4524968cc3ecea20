/*
 * Turns the drawings of one or more atlases into shared PNG pages and one YAML index per atlas.
 * BakeSheet drives the work: it renders the drawings, lets AddMiniatures append shrunk copies,
 * packs group by group, and then calls WritePages and WriteIndex. The lists of sprites, groups and
 * placements are joined by index alone, so a sprite must keep its position from the first push to
 * the last write. Rendering and packing are finished before the output folder is touched.
 */
#include "baker/Atlas.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "baker/Drawing.h"
#include "baker/Packing.h"

namespace Baker {
namespace {

namespace fs = std::filesystem;

/// In an atlas by drawing, smaller drawings share a page.
constexpr double ownPageTexels = 256 * 256;

// WritePages, WriteIndex and RemovePagesFrom all depend on this one pattern: page 0 of "ui" is
// "ui-0.png".
std::string PageName(const std::string& atlas, size_t page) {
    return fmt::format("{}-{}.png", atlas, page);
}

/// A sprite and the atlas whose name it carries.
struct Baked {
    // One list holds the sprites of several atlases; WriteIndex picks out its own by this name.
    std::string atlas;
    Sprite sprite;
};

/// A premultiplied colour, summed or averaged.
struct Sum {
    // Wide enough for a sum over many texels, which a byte channel could not hold.
    int r = 0, g = 0, b = 0, a = 0;
};

/// The sprite shrunk `reduction` times, each texel the mean of its share, as the game would shrink it: the mean of
/// premultiplied colours. The result has straight alpha again, as a baked picture does.
Bitmap Shrunk(const Bitmap& source, int reduction) {
    const Size size = source.GetSize();
    const Size reduced{size.width / reduction, size.height / reduction};
    Bitmap result(reduced);
    // Adding 127 rounds to the nearest value: channel 3 at alpha 128 gives 511 / 255 = 2, where
    // plain division would give 1.
    const auto premultiplied = [](int channel, int alpha) { return (channel * alpha + 127) / 255; };
    for (int y = 0; y < reduced.height; ++y) {
        for (int x = 0; x < reduced.width; ++x) {
            // The shares stretch to cover a size that does not divide evenly, so no texel is
            // dropped. With 101 columns shrunk to 50, the first share is columns 0 to 1 and the
            // last is 98 to 100.
            const int left = x * size.width / reduced.width, right = (x + 1) * size.width / reduced.width;
            const int top = y * size.height / reduced.height, bottom = (y + 1) * size.height / reduced.height;
            Sum sum;
            for (int row = top; row < bottom; ++row) {
                for (int column = left; column < right; ++column) {
                    const Texel texel = source.At(column, row);
                    sum.r += premultiplied(texel.r, texel.a);
                    sum.g += premultiplied(texel.g, texel.a);
                    sum.b += premultiplied(texel.b, texel.a);
                    sum.a += texel.a;
                }
            }
            const int count = (right - left) * (bottom - top);
            const Sum mean{sum.r / count, sum.g / count, sum.b / count, sum.a / count};
            // Dividing by the mean alpha undoes the premultiplication. Two opaque red texels and
            // two clear ones average to red 127 and alpha 127, which gives red 255 again instead
            // of a darkened red. A fully clear share has no colour to recover and would divide by
            // zero.
            const auto straight = [&](int channel) {
                return static_cast<uint8_t>(mean.a == 0 ? 0 : std::min(channel * 255 / mean.a, 255));
            };
            result.At(x, y) = {straight(mean.r), straight(mean.g), straight(mean.b), static_cast<uint8_t>(mean.a)};
        }
    }
    return result;
}

/// Adds the shrunk copies that the game asks for when it shows a sprite of an atlas with miniatures much smaller than
/// it was baked, as "<name>@<reduction>". On the sprite's own page they share its draw calls. The sizes and
/// reductions are the game's (src/engine/render/Miniatures.cpp).
void AddMiniatures(std::vector<Baked>& sprites, std::vector<int>& groupOf,
                   const std::function<bool(const std::string&)>& wantsMiniatures) {
    constexpr int smallestIcon = 96, largestIcon = 768, strongestReduction = 16;
    // Taken before the loop appends anything, so that miniatures are not shrunk again.
    const size_t count = sprites.size();
    for (size_t i = 0; i < count; ++i) {
        if (!wantsMiniatures(sprites[i].atlas)) continue;
        const Size size = sprites[i].sprite.bitmap.GetSize();
        // The shorter side sets the lower limit and the longer side the upper one: 96x768 passes,
        // 95x200 does not.
        if (std::min(size.width, size.height) < smallestIcon || std::max(size.width, size.height) > largestIcon)
            continue;
        for (int reduction = 2; reduction <= strongestReduction; reduction *= 2) {
            if (size.width < reduction || size.height < reduction) break;
            // The copy keeps the full sprite's size, pivot and slice in SVG px; only its name and
            // texels change.
            Sprite miniature = sprites[i].sprite;
            miniature.name += "@" + std::to_string(reduction);
            miniature.bitmap = Shrunk(sprites[i].sprite.bitmap, reduction);
            sprites.push_back({sprites[i].atlas, std::move(miniature)});
            // Must grow in step with `sprites`, because BakeSheet looks up both with the same
            // index.
            groupOf.push_back(groupOf[i]);
        }
    }
}

// Counts upwards until a page is not there. After a bake of 3 pages over one of 5, it removes
// pages 3 and 4 and stops at 5; pages beyond a gap in the numbering would stay.
void RemovePagesFrom(const std::string& atlas, size_t firstStale, const fs::path& folder) {
    for (size_t stalePage = firstStale; fs::remove(folder / PageName(atlas, stalePage));) ++stalePage;
}

void WritePages(const std::string& sheet, const std::vector<Baked>& sprites, const Packing& packing,
                const fs::path& folder) {
    // Each page size becomes a transparent bitmap of that size.
    std::vector<Bitmap> pages(packing.pages.begin(), packing.pages.end());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Placement& place = packing.placements[i];
        // The placement is the corner of the sprite itself; the repeated border reaches
        // `spritePadding` texels outwards, into the room that Pack left for it.
        pages[place.page].Paste(sprites[i].sprite.bitmap, place.x, place.y, spritePadding);
    }
    for (size_t page = 0; page < pages.size(); ++page) pages[page].WritePng(folder / PageName(sheet, page));
    RemovePagesFrom(sheet, pages.size(), folder);
}

void WriteIndex(const std::string& sheet, const AtlasDrawings& atlasDrawings, const std::vector<Baked>& sprites,
                const Packing& packing, const fs::path& file) {
    const std::string& atlas = atlasDrawings.name;
    YAML::Emitter out;
    out.SetDoublePrecision(7);
    out << YAML::BeginMap << "pages" << YAML::Flow << YAML::BeginSeq;
    // Lists the pages of the whole sheet, even those without a sprite of this atlas, because the
    // "page" numbers below count through the whole sheet.
    for (size_t page = 0; page < packing.pages.size(); ++page) out << PageName(sheet, page);
    out << YAML::EndSeq;
    if (atlasDrawings.resident) out << "resident" << true;
    out << "sprites" << YAML::BeginMap;
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i].atlas != atlas) continue;
        const Sprite& sprite = sprites[i].sprite;
        const Placement& place = packing.placements[i];
        const Size texels = sprite.bitmap.GetSize();
        out << atlas + "/" + sprite.name << YAML::Flow << YAML::BeginMap;
        out << "page" << place.page;
        // The rectangle is in texels and leaves out the border, while "size" is in SVG px. A
        // 100x50 px sprite baked at scale 2 has a 200x100 rectangle, and its "@2" miniature a
        // 100x50 one with the same "size".
        out << "rect" << std::vector{place.x, place.y, texels.width, texels.height};
        out << "size" << std::vector{sprite.width, sprite.height};
        out << "pivot" << std::vector{sprite.pivotU, sprite.pivotV};
        out << "slice" << sprite.slice;
        out << YAML::EndMap;
    }
    out << YAML::EndMap << YAML::EndMap;

    std::ofstream stream(file);
    stream << out.c_str() << std::endl;
    // Checked after `std::endl` has flushed, so that a failed open and a failed write both end up
    // here.
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace

void BakeSheet(const std::string& sheet, const std::vector<AtlasDrawings>& atlases, const fs::path& outputFolder) {
    // Sprites are packed in groups, each onto pages of its own: the whole sheet, and each large drawing of an atlas
    // that wants a page per drawing.
    std::vector<Baked> sprites;
    std::vector<int> groupOf;
    // Group 0 is the shared one and exists from the start; drawings with pages of their own count
    // from 1.
    int groups = 1;
    for (const AtlasDrawings& atlas : atlases) {
        for (const fs::path& drawing : atlas.drawings) {
            std::vector<Sprite> drawn = RenderSprites(drawing);
            double texels = 0;
            for (const Sprite& sprite : drawn)
                texels += double(sprite.bitmap.GetSize().width) * sprite.bitmap.GetSize().height;
            // The texels of all the drawing's sprites count together against the limit of 65536.
            // One 400x200 sprite (80000) gets its own group; a drawing with two of 128x128 (32768)
            // goes to group 0.
            const int group = atlas.pagePerDrawing && texels >= ownPageTexels ? groups++ : 0;
            for (Sprite& sprite : drawn) {
                sprites.push_back({atlas.name, std::move(sprite)});
                groupOf.push_back(group);
            }
        }
    }
    // The search finds an entry for each sprite, since the sprites took their atlas names from
    // this same list.
    AddMiniatures(sprites, groupOf, [&](const std::string& atlas) {
        return std::ranges::find(atlases, atlas, &AtlasDrawings::name)->withMiniatures;
    });
    // Sized only now, because AddMiniatures has just lengthened the list.
    Packing packing{{}, std::vector<Placement>(sprites.size())};
    for (int group = 0; group < groups; ++group) {
        std::vector<size_t> members;
        std::vector<Size> sizes;
        for (size_t i = 0; i < sprites.size(); ++i) {
            if (groupOf[i] != group) continue;
            members.push_back(i);
            sizes.push_back(sprites[i].sprite.bitmap.GetSize());
        }
        if (members.empty()) continue;
        const Packing own = Pack(sizes);
        for (size_t k = 0; k < members.size(); ++k) {
            packing.placements[members[k]] = own.placements[k];
            // Pack numbers its pages from 0 for each group, so they move up by the pages already
            // collected. If group 0 filled two pages, page 0 of group 1 becomes page 2. The new
            // pages must therefore be appended after this loop.
            packing.placements[members[k]].page += packing.pages.size();
        }
        packing.pages.insert(packing.pages.end(), own.pages.begin(), own.pages.end());
    }

    // The indexes come last: the build takes them as the sign that the pages are whole.
    fs::create_directories(outputFolder);
    WritePages(sheet, sprites, packing, outputFolder);
    for (const AtlasDrawings& atlas : atlases) {
        // The sheet's own name is spared, because WritePages has just written pages under it.
        if (atlas.name != sheet) RemovePagesFrom(atlas.name, 0, outputFolder);
        WriteIndex(sheet, atlas, sprites, packing, outputFolder / (atlas.name + ".yaml"));
    }
}

// A sheet with a single atlas of the same name; the options left out of the braces keep their
// default of false.
void BakeAtlas(const std::string& name, const std::vector<fs::path>& drawings, const fs::path& outputFolder) {
    BakeSheet(name, {{name, drawings}}, outputFolder);
}

}  // namespace Baker
