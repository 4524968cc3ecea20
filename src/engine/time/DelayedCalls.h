#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/System.h"

namespace Engine {

/// The named calls that wait for their game time. Internal: game code uses `Component::CallLater`.
class DelayedCalls final : public System {
public:
    void Add(const Tracked& owner, std::string_view name, float delay, std::optional<float> interval,
             std::function<void()> call);
    bool IsPending(const Tracked& owner, std::string_view name) const;
    void Cancel(const Tracked& owner, std::string_view name);
    void CancelAll(const Tracked& owner);

    /// Runs what is due, in the order it was added; a repeating call runs once a frame at most.
    void Run();

private:
    struct Entry {
        LifeId owner;  ///< Cleared to cancel.
        std::size_t nameHash;
        double due;
        std::optional<float> interval;
        std::function<void()> call;

        bool Is(const Tracked& other, std::string_view name) const;
    };

    std::vector<Entry> entries;
};

}  // namespace Engine
