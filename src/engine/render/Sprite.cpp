/*
 * Finds baked sprites by name and hands out handles to their entries. The first part of a name
 * selects an atlas, whose index is read at the first request and then kept; pages are kept
 * separately by file, so that atlases can share them. The handles point into these maps, so
 * nothing may be removed from them while the program runs. Find returns an empty sprite for an
 * unknown name, and Load and FromContent turn that into an error.
 */
#include "engine/render/Sprite.h"

#include <array>
#include <map>
#include <vector>

#include "engine/content/Content.h"
#include "engine/render/Texture.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

/// One baked index and its pages.
class Atlas {
public:
    /// An index that does not exist makes an atlas without sprites.
    explicit Atlas(const std::filesystem::path& indexFile) {
        if (!std::filesystem::exists(indexFile)) return;
        const Node index = Content::ParseFile(indexFile);
        const Node* resident = index.Find("resident");
        // Pages come before sprites, because Read looks a sprite's page up by its position in this
        // list.
        for (const Node& page : index.At("pages").Items()) {
            pages.push_back(&PageAt(indexFile.parent_path() / page.Text()));
            if (resident && resident->Bool()) pages.back()->KeepOnCard();
        }
        for (const auto& [name, record] : index.At("sprites").Entries())
            sprites[name.Text()] = Read(name.Text(), record);
    }

    /// The atlas that the first part of a sprite's name stands for. Atlases are kept until the program ends, so
    /// that no handle can dangle.
    static const Atlas& Holding(std::string_view sprite) {
        // A std::map never moves its elements, so references into it stay valid as more atlases
        // are added. The folder is part of the key because different runtime options may name
        // different ones.
        static std::map<std::filesystem::path, std::map<std::string, Atlas, std::less<>>> byFolder;
        const std::filesystem::path& baked = Runtime::Current().Options().bakedFolder;
        auto& atlases = byFolder[baked];
        // Without a slash, find returns npos and the whole name is taken.
        const std::string name(sprite.substr(0, sprite.find('/')));
        if (const auto known = atlases.find(name); known != atlases.end()) return known->second;
        // An atlas whose index does not exist is kept as well, so later requests for it do not
        // look at the disk again.
        return atlases.try_emplace(name, baked / "art" / (name + ".yaml")).first->second;
    }

    Sprite Find(std::string_view name) const {
        const auto found = sprites.find(name);
        return found == sprites.end() ? Sprite() : Sprite(found->second);
    }

private:
    /// Atlases baked onto one sheet name the same page files, which are read and uploaded once for all of them.
    static Texture& PageAt(const std::filesystem::path& file) {
        static std::map<std::filesystem::path, Texture> pages;
        if (const auto known = pages.find(file); known != pages.end()) return known->second;
        return pages.try_emplace(file, file).first->second;
    }

    Sprite::Entry Read(const std::string& name, const Node& record) {
        using Numbers = std::array<float, 4>;
        // A page number outside the list throws here.
        Texture& page = *pages.at(record.At("page").Integer());
        const Vec2 pageSize(page.Width(), page.Height());
        const auto [x, y, width, height] = Fields::Parse<Numbers>(record.At("rect"));
        const Node* slice = record.Find("slice");
        const auto [left, top, right, bottom] = slice ? Fields::Parse<Numbers>(*slice) : Numbers{};
        // The rectangle counts pixels from the page's top-left, while a sprite's points count from
        // its bottom-left, so y + height goes with the bottom. On a 100x200 page, the rectangle
        // 10, 20, 30, 40 gives (0.1, 0.3) and (0.4, 0.1).
        return {.name = name,
                .texture = &page,
                .size = Fields::Parse<Vec2>(record.At("size")),
                .pivot = Fields::Parse<Vec2>(record.At("pivot")),
                .slice = {left, top, right, bottom},
                .uvBottomLeft = Vec2(x, y + height) / pageSize,
                .uvTopRight = Vec2(x + width, y) / pageSize};
    }

    std::vector<Texture*> pages;
    std::map<std::string, Sprite::Entry, std::less<>> sprites;
};

std::string Unknown(std::string_view name) {
    return fmt::format("unknown sprite '{}'", name);
}

}  // namespace

// Default handles point here instead of at null, so the accessors need no check.
const Sprite::Entry Sprite::none;

Sprite Sprite::Find(std::string_view name) {
    // The built-in name is compared first, so no atlas is looked up for it.
    return name == White().Name() ? White() : Atlas::Holding(name).Find(name);
}

Sprite Sprite::Load(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw std::runtime_error(Unknown(name));
    return sprite;
}

Sprite Sprite::FromContent(const Node& node) {
    // Null or empty text means that no sprite is wanted, which is not an error.
    if (node.IsNull() || node.Text().empty()) return {};
    const Sprite sprite = Find(node.Text());
    if (!sprite) node.Fail(Unknown(node.Text()));
    return sprite;
}

Sprite Sprite::White() {
    // The entry below takes the texture's address, so both are static and live as long as the
    // handles.
    static Texture texture(Image(1, 1, {255, 255, 255, 255}));
    static const Entry white{.name = "white", .texture = &texture, .size = {1, 1}};
    return Sprite(white);
}

Rect Sprite::Bounds() const {
    // A size of 60x120 with the pivot at (0.5, 0) gives x from -30 to 30 and y from 0 to 120.
    return {-Pivot() * Size(), (1.0f - Pivot()) * Size()};
}

Rect Sprite::WorldBounds() const {
    return {-Pivot() * WorldSize(), (1.0f - Pivot()) * WorldSize()};
}

}  // namespace Engine
