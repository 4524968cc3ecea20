#include "baker/Atlas.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <stdexcept>

#include "baker/Drawing.h"
#include "baker/Packing.h"

namespace Baker {
namespace {

namespace fs = std::filesystem;

std::string PageName(const std::string& atlas, size_t page) {
    return fmt::format("{}-{}.png", atlas, page);
}

void WritePages(const std::string& atlas, const std::vector<Sprite>& sprites, const Packing& packing,
                const fs::path& folder) {
    std::vector<Bitmap> pages(packing.pages.begin(), packing.pages.end());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Placement& place = packing.placements[i];
        pages[place.page].Paste(sprites[i].bitmap, place.x, place.y, spritePadding);
    }
    for (size_t page = 0; page < pages.size(); ++page) pages[page].WritePng(folder / PageName(atlas, page));

    size_t stalePage = pages.size();
    while (fs::remove(folder / PageName(atlas, stalePage))) ++stalePage;
}

void WriteIndex(const std::string& atlas, const std::vector<Sprite>& sprites, const Packing& packing,
                const fs::path& file) {
    YAML::Emitter out;
    out.SetDoublePrecision(7);
    out << YAML::BeginMap << "pages" << YAML::Flow << YAML::BeginSeq;
    for (size_t page = 0; page < packing.pages.size(); ++page) out << PageName(atlas, page);
    out << YAML::EndSeq << "sprites" << YAML::BeginMap;
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& sprite = sprites[i];
        const Placement& place = packing.placements[i];
        const Size texels = sprite.bitmap.GetSize();
        out << atlas + "/" + sprite.name << YAML::Flow << YAML::BeginMap;
        out << "page" << place.page;
        out << "rect" << std::vector{place.x, place.y, texels.width, texels.height};
        out << "size" << std::vector{sprite.width, sprite.height};
        out << "pivot" << std::vector{sprite.pivotU, sprite.pivotV};
        out << "slice" << sprite.slice;
        out << YAML::EndMap;
    }
    out << YAML::EndMap << YAML::EndMap;

    std::ofstream stream(file);
    stream << out.c_str() << std::endl;
    if (!stream) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

}  // namespace

void BakeAtlas(const std::string& name, const std::vector<fs::path>& drawings, const fs::path& outputFolder) {
    std::vector<Sprite> sprites;
    std::vector<Size> sizes;
    for (const fs::path& drawing : drawings) {
        for (Sprite& sprite : RenderSprites(drawing)) {
            sizes.push_back(sprite.bitmap.GetSize());
            sprites.push_back(std::move(sprite));
        }
    }
    const Packing packing = Pack(sizes);

    // The index comes last: the build takes it as the sign that the pages are whole.
    fs::create_directories(outputFolder);
    WritePages(name, sprites, packing, outputFolder);
    WriteIndex(name, sprites, packing, outputFolder / (name + ".yaml"));
}

}  // namespace Baker
