/*
 * Registers the fields of the loading entries and finds the entry for a type by scanning the list
 * from the front, so of two entries with the same type the earlier one wins.
 */
#include "core/config/LoadingContentConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"

void LoadingContent::Describe(Engine::Fields& fields) {
    fields("type", type)("texturePath", texturePath)("tipContent", tipContent);
}

void LoadingContentConfig::Describe(Engine::Fields& fields) {
    fields("defaultLoadingContent", defaultLoadingContent)("loadingContents", loadingContents);
}

const LoadingContent& LoadingContentConfig::GetLoadingContent(LoadingContentType type) const {
    const auto found = std::ranges::find(loadingContents, type, &LoadingContent::type);
    // The reference points into this config, so it must not be kept beyond the config or a change
    // to its list.
    return found == loadingContents.end() ? defaultLoadingContent : *found;
}
