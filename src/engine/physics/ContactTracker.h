#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// Compares the pairs of colliders that touch after a step with those of the step before, and tells their objects.
class ContactTracker {
public:
    /// A pair may be added any number of times, either way round. `normal` points from `a` to `b`.
    void AddCollision(Collider& a, Collider& b, Vec2 normal);
    void AddOverlap(Collider& a, Collider& b);

    /// Runs the exit hooks, then the enter and stay hooks, and starts a new list. A pair is passed over when an
    /// earlier hook has switched one of its colliders off.
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        std::uint64_t activation;

        bool IsStillOn() const { return collider && collider->activation == activation; }
    };

    struct Pair {
        Side first, second;
        bool isTrigger;
        Vec2 normal;  ///< From the first to the second.
        bool wasReported = false;

        auto Key() const { return std::tuple(first.activation, second.activation, isTrigger); }
    };

    void Add(Collider& a, Collider& b, bool isTrigger, Vec2 normal);
    static const Pair* Find(const std::vector<Pair>& sorted, const Pair& pair);
    static void Report(const Pair& pair, Phase phase);
    static void RunHook(Component& component, const Collision& contact, bool isTrigger, Phase phase);

    std::vector<Pair> current, previous;
};

}  // namespace Engine
