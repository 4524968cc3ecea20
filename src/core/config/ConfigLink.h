#pragma once

#include <memory>
#include <string>

#include "core/config/ConfigAssetRegistry.h"
#include "engine/content/Content.h"

/// A field by which one config asset names another. Authored as the other's path under `content/config/`.
template <class Asset>
class ConfigLink {
public:
    static ConfigLink FromContent(const Engine::Node& node) {
        ConfigLink link;
        link.asset = Engine::Content::Load<Asset>(std::string(ConfigAssetRegistry::FOLDER) + node.Text(), &node);
        return link;
    }

    const Asset& operator*() const { return *asset; }
    const Asset* operator->() const { return asset.get(); }

private:
    std::shared_ptr<const Asset> asset;
};
