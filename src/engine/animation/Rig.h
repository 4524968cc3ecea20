#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/RigData.h"

namespace Engine {

/// A cheap handle to a file under `content/rigs/`: two that were loaded from one path are equal.
/// As a field it is authored as that path.
class Rig {
public:
    Rig() = default;
    /// `path` is relative to `content/rigs/`, such as "heroes/Veyko".
    static Rig Load(std::string_view path, const Node* namedAt = nullptr);
    static Rig FromContent(const Node& node) { return Load(node.Text(), &node); }

    explicit operator bool() const { return data != nullptr; }
    /// Both throw on an empty handle.
    const RigData& operator*() const;
    const RigData* operator->() const { return &**this; }

    friend bool operator==(const Rig&, const Rig&) = default;

private:
    std::shared_ptr<const RigData> data;
};

}  // namespace Engine
