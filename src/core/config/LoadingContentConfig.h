#pragma once

#include <string>
#include <vector>

#include "engine/content/EnumNames.h"

namespace Engine {
class Fields;
}

enum class LoadingContentType { Default, Tower, Story, Weapon };

constexpr auto EnumNames(LoadingContentType) {
    using enum LoadingContentType;
    return std::to_array<Engine::Named<LoadingContentType>>(
        {{"Default", Default}, {"Tower", Tower}, {"Story", Story}, {"Weapon", Weapon}});
}

struct LoadingContent {
    void Describe(Engine::Fields& fields);

    LoadingContentType type = LoadingContentType::Default;
    std::string texturePath;  ///< The name of a sprite.
    std::string tipContent;
};

/// The pictures and tips of the loading cover.
class LoadingContentConfig {
public:
    void Describe(Engine::Fields& fields);

    /// The first entry of that type, or else the default one.
    const LoadingContent& GetLoadingContent(LoadingContentType type) const;

private:
    LoadingContent defaultLoadingContent;
    std::vector<LoadingContent> loadingContents;
};
