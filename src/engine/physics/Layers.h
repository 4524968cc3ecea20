#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Node;

/// A set of physics layers. Authored as one layer or a list of them, by name or number.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) Add(layer);
    }
    static LayerMask FromContent(const Node& node);

    constexpr void Add(int layer) { bits |= 1u << layer; }
    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }

private:
    std::uint32_t bits = 0;
};

/// `config/PhysicsLayers`: the names of the layers, and which of them meet.
class PhysicsLayers {
public:
    /// The table of this run.
    static const PhysicsLayers& Current();
    static PhysicsLayers FromContent(const Node& node);

    /// The layer that `node` gives by name or number.
    int Read(const Node& node) const;
    bool Meet(int a, int b) const { return partners[a].Contains(b); }

private:
    std::map<std::string, int> numbers;
    std::array<LayerMask, SceneObject::LAYER_COUNT> partners;
};

}  // namespace Engine
