#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/Fields.h"

/// The YAML files under `content/`, named without their ending: "config/GameConfig". Each is parsed once per run.
/// `namedAt` is the place in other content that names the file; a missing file is then reported there.
namespace Engine::Content {

bool Exists(std::string_view path);
const Node& Document(std::string_view path, const Node* namedAt = nullptr);
/// Every file in `folder` and below it, sorted, each relative to `folder`.
std::vector<std::string> List(std::string_view folder);
/// Parses a YAML file from anywhere, without keeping it.
Node ParseFile(const std::filesystem::path& file);

namespace Detail {
std::shared_ptr<void>& CachedAsset(std::string_view path, std::type_index type);
}

/// The file read as a `T` (any type that `Fields` reads). Every caller gets the same one for the whole run.
template <class T>
std::shared_ptr<T> Load(std::string_view path, const Node* namedAt = nullptr) {
    auto& cached = Detail::CachedAsset(path, typeid(T));
    if (!cached) {
        const Node& document = Document(path, namedAt);
        cached = document.IsNull() ? std::make_shared<T>() : Fields::Parse<std::shared_ptr<T>>(document);
    }
    return std::static_pointer_cast<T>(cached);
}

}  // namespace Engine::Content
