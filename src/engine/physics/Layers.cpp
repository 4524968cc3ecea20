/*
 * Reads layer names and pairings from content, and resolves layers given by name or number. A mask
 * is resolved against the table from `Current`, so that table has to load first.
 */
#include "engine/physics/Layers.h"

#include "engine/content/Content.h"

namespace Engine {
namespace {

int ReadLayerNumber(const Node& node) {
    // The range also keeps the shift in `LayerMask` and the index into `partners` valid.
    if (node.Integer() < 0 || node.Integer() >= SceneObject::LAYER_COUNT) node.Fail("a layer is from 0 to 31");
    return static_cast<int>(node.Integer());
}

}  // namespace

LayerMask LayerMask::FromContent(const Node& node) {
    LayerMask mask;
    for (const Node& layer : node.IsScalar() ? std::span(&node, 1) : node.Items())
        mask.Add(PhysicsLayers::Current().Read(layer));
    return mask;
}

const PhysicsLayers& PhysicsLayers::Current() {
    return *Content::Load<PhysicsLayers>("config/PhysicsLayers");
}

PhysicsLayers PhysicsLayers::FromContent(const Node& node) {
    PhysicsLayers table;
    // All names are filled in before the pairings, which look them up through `Read`.
    for (const auto& [name, number] : node.At("layers").Entries()) table.numbers[name.Text()] = ReadLayerNumber(number);
    for (const auto& [name, others] : node.At("meet").Entries()) {
        const int layer = table.Read(name);
        for (const Node& other : others.Items()) {
            table.partners[layer].Add(table.Read(other));
            // Entered both ways, so it is enough to list a pair under one of its layers.
            table.partners[table.Read(other)].Add(layer);
        }
    }
    return table;
}

int PhysicsLayers::Read(const Node& node) const {
    if (node.IsNumber()) return ReadLayerNumber(node);
    const auto found = numbers.find(node.Text());
    if (found == numbers.end()) node.Fail("unknown physics layer '" + node.Text() + "'");
    return found->second;
}

}  // namespace Engine
