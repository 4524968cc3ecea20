#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/platform/Random.h"

namespace Engine {

/// A number drawn anew for each use. Authored as [min, max], or as one number.
struct FloatRange {
    float min = 0, max = 0;

    static FloatRange FromContent(const Node& node) {
        const auto ends = Fields::Parse<Vec2>(node);
        return {ends.x, ends.y};
    }

    float Pick() const { return Random::Cosmetic().Range(min, max); }
};

/// A value that changes in straight lines as a fraction goes from 0 to 1. Authored as one value, as a list of
/// evenly spaced values, or as a map from fractions to values: `{0: 0, 0.1: 1, 1: 0}`.
template <class T>
class Ramp {
public:
    explicit Ramp(T constant = {}) : first(constant) {}

    static Ramp FromContent(const Node& node) {
        if (node.IsScalar()) return Ramp(Fields::Parse<T>(node));

        Ramp ramp;
        if (node.IsMap()) {
            for (const auto& key : Fields::Parse<std::map<float, T>>(node)) ramp.keys.push_back(key);
        } else {
            const auto values = Fields::Parse<std::vector<T>>(node);
            for (std::size_t i = 0; i < values.size(); ++i)
                ramp.keys.emplace_back(static_cast<float>(i) / static_cast<float>(values.size() - 1), values[i]);
        }
        if (ramp.keys.size() < 2) node.Fail("a ramp needs at least two values");
        ramp.first = ramp.keys.front().second;
        return ramp;
    }

    T At(float fraction) const {
        const auto next = std::ranges::upper_bound(keys, fraction, {}, &Key::first);
        if (next == keys.begin()) return first;
        const auto& [from, value] = *std::prev(next);
        return next == keys.end() ? value : Lerp(value, next->second, (fraction - from) / (next->first - from));
    }

private:
    using Key = std::pair<float, T>;

    T first;
    std::vector<Key> keys;  ///< Empty for a constant.
};

}  // namespace Engine
