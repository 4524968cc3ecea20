/*
 * Turns authored content nodes into reward values: a single stack comes from a list of exactly
 * three parts, and a group comes from a list of such stacks.
 */
#include "data/resources/AssetStruct.h"

#include "engine/content/Fields.h"

namespace XLQ::Data {

using Engine::Fields;

AssetStruct AssetStruct::FromContent(const Engine::Node& node) {
    if (!node.IsList() || node.Items().size() != 3) node.Fail("expected [kind, id, amount], such as [Item, 7, 3]");
    const auto items = node.Items();
    return {Fields::Parse<::AssetType>(items[0]), Fields::Parse<int>(items[1]), Fields::Parse<int>(items[2])};
}

GroupAssetStruct GroupAssetStruct::FromContent(const Engine::Node& node) {
    return GroupAssetStruct(Fields::Parse<std::vector<AssetStruct>>(node));
}

}  // namespace XLQ::Data
