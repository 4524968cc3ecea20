#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/resources/Amounts.h"
#include "engine/content/EnumNames.h"

namespace Engine {
class Node;
}

/// The kinds of thing a player owns: currencies, materials and keys, and gear.
enum class AssetType { Asset, Item, Gear };

constexpr auto EnumNames(AssetType) {
    using enum AssetType;
    return std::to_array<Engine::Named<AssetType>>({{"Asset", Asset}, {"Item", Item}, {"Gear", Gear}});
}

/// The ids of the currencies.
struct ResourceConfig {
    static constexpr int GOLD_ID = 1;
    static constexpr int GEM_ID = 2;
};

namespace XLQ::Data {

/// An amount of one thing: every price, reward and drop is one of these. Authored as `[Item, 7, 3]`: kind, id, amount.
class AssetStruct {
public:
    AssetStruct() = default;
    AssetStruct(::AssetType assetType, int assetId, int value) : assetType(assetType), assetId(assetId), value(value) {}
    static AssetStruct FromContent(const Engine::Node& node);

    ::AssetType AssetType() const { return assetType; }
    int AssetId() const { return assetId; }
    int Value() const { return value; }
    void SetValue(int amount) { value = amount; }

    AssetStruct GetClone() const { return *this; }
    /// The same thing in another amount, which stops at the end of the range.
    AssetStruct WithValue(std::int64_t amount) const { return {assetType, assetId, Amounts::Clamp(amount)}; }
    AssetStruct Times(int factor) const { return WithValue(std::int64_t{value} * factor); }

    bool operator==(const AssetStruct&) const = default;

private:
    ::AssetType assetType = ::AssetType::Asset;
    int assetId = 0;
    int value = 0;
};

/// Several stacks that are granted or shown as one reward. Authored as a list: `[[Asset, 1, 500], [Item, 7, 3]]`.
class GroupAssetStruct {
public:
    GroupAssetStruct() = default;
    explicit GroupAssetStruct(std::vector<AssetStruct> assetStructs) : assetStructs(std::move(assetStructs)) {}
    static GroupAssetStruct FromContent(const Engine::Node& node);

    const std::vector<AssetStruct>& AssetStructs() const { return assetStructs; }

private:
    std::vector<AssetStruct> assetStructs;
};

}  // namespace XLQ::Data
