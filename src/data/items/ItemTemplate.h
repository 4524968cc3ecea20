#pragma once

#include <string>

#include "data/resources/AssetStruct.h"
#include "engine/render/Sprite.h"

namespace Engine {
class Fields;
}

namespace XLQ::Data {

/// The name and picture of something that the player can own.
class ItemTemplate {
public:
    void Describe(Engine::Fields& fields);

    ::AssetType AssetType() const { return assetType; }
    int ItemId() const { return itemId; }
    const std::string& ItemName() const { return itemName; }
    const std::string& ItemDesc() const { return itemDesc; }
    Engine::Sprite ItemIcon() const { return itemIcon; }
    /// No longer shown in inventory lists.
    bool IsDeprecated() const { return isDeprecated; }

protected:
    ::AssetType assetType = ::AssetType::Asset;

private:
    int itemId = 0;
    std::string itemName;
    std::string itemDesc;
    Engine::Sprite itemIcon;
    bool isDeprecated = false;
};

}  // namespace XLQ::Data
