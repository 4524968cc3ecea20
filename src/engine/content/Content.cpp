/*
 * Finds YAML files in the content folders and keeps what was made of them in one `Cache` system.
 * `Document` keeps parsed trees by path; `CachedAsset` keeps the objects that `Load` builds from
 * those trees.
 */
#include "engine/content/Content.h"

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/scene/Runtime.h"

namespace Engine::Content {
namespace {

namespace fs = std::filesystem;

constexpr const char* ENDING = ".yaml";

struct Cache final : System {
    std::map<std::string, Node, std::less<>> documents;
    // Sorted by type first, so one file loaded as two types gives two separate objects.
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> assets;
};

std::optional<fs::path> Locate(std::string_view path) {
    // The folders are tried in order, so a file in an earlier one hides its namesake in a later
    // one.
    for (const fs::path& folder : Runtime::Current().Options().contentFolders)
        if (auto file = folder / (std::string(path) + ENDING); is_regular_file(file)) return file;
    return std::nullopt;
}

Node Parse(const fs::path& file, const std::string& shownName) {
    std::ifstream stream(file);
    if (!stream) throw ContentError(shownName + " cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Node::Parse(text.str(), shownName);
}

}  // namespace

bool Exists(std::string_view path) {
    return Locate(path).has_value();
}

const Node& Document(std::string_view path, const Node* namedAt) {
    auto& documents = GetSystem<Cache>().documents;
    if (const auto known = documents.find(path); known != documents.end()) return known->second;

    const std::string shownName = fmt::format("content/{}{}", path, ENDING);
    const auto file = Locate(path);
    if (!file && namedAt) namedAt->Fail(shownName + " does not exist");
    if (!file) throw ContentError(shownName + " does not exist");
    // Stored only after parsing succeeds. The reference stays good while other documents are
    // added, as map entries do not move.
    return documents.emplace(path, Parse(*file, shownName)).first->second;
}

std::vector<std::string> List(std::string_view folder) {
    // The set sorts the names and merges a file that several content folders have.
    std::set<std::string> names;
    for (const fs::path& contentFolder : Runtime::Current().Options().contentFolders) {
        const fs::path top = contentFolder / folder;
        if (!is_directory(top)) continue;
        // With `folder` "levels", the file "levels/cave/One.yaml" is listed as "cave/One".
        for (const fs::path& file : fs::recursive_directory_iterator(top))
            if (file.extension() == ENDING) names.insert(file.lexically_relative(top).replace_extension());
    }
    return {names.begin(), names.end()};
}

Node ParseFile(const fs::path& file) {
    return Parse(file, file);
}

// Gives an empty slot for an asset not loaded yet, and `Load` fills it. The slot stays empty if
// reading throws, so the next `Load` tries again.
std::shared_ptr<void>& Detail::CachedAsset(std::string_view path, std::type_index type) {
    auto& assets = GetSystem<Cache>().assets[type];
    const auto known = assets.find(path);
    return known != assets.end() ? known->second : assets[std::string(path)];
}

}  // namespace Engine::Content
