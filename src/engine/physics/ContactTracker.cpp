/*
 * Gathers the touching pairs of a step and turns them into enter, stay and exit hooks by
 * comparison with the step before. `Add` puts the lower activation first, so a pair has one key
 * whichever way round it comes. `Deliver` sorts, removes duplicates, reports, and keeps the list
 * for next time. As keys hold activations, a collider switched off and on again ends its old
 * contacts and enters new ones.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void ContactTracker::AddCollision(Collider& a, Collider& b, Vec2 normal) {
    Add(a, b, false, normal);
}

void ContactTracker::AddOverlap(Collider& a, Collider& b) {
    Add(a, b, true, Vec2{0});
}

void ContactTracker::Add(Collider& a, Collider& b, bool isTrigger, Vec2 normal) {
    if (a.activation < b.activation)
        current.push_back({{a, a.activation}, {b, b.activation}, isTrigger, normal});
    else
        current.push_back({{b, b.activation}, {a, a.activation}, isTrigger, -normal});
}

void ContactTracker::Deliver() {
    // Where a body touches both the floor and a wall of one terrain, the floor speaks for the pair.
    std::ranges::sort(current, {}, [](const Pair& pair) { return std::pair(pair.Key(), -std::abs(pair.normal.y)); });
    // `unique` keeps the first of equal keys, which the sort made the steepest: of normals (1, 0)
    // and (0, -1), the second stays.
    current.erase(std::ranges::unique(current, {}, &Pair::Key).begin(), current.end());

    // A pair whose enter hook never ran gets no exit hook either.
    for (const Pair& pair : previous)
        if (pair.wasReported && !Find(current, pair)) Report(pair, Phase::Exit);

    for (Pair& pair : current) {
        const Pair* before = Find(previous, pair);
        // Carried over before the check below, so a pair that is skipped now can still get its
        // exit in the next delivery.
        pair.wasReported = before && before->wasReported;
        if (!pair.first.IsStillOn() || !pair.second.IsStillOn()) continue;
        Report(pair, pair.wasReported ? Phase::Stay : Phase::Enter);
        pair.wasReported = true;
    }

    // The list stays sorted by key, which the binary search in `Find` relies on.
    previous.swap(current);
    current.clear();
}

const ContactTracker::Pair* ContactTracker::Find(const std::vector<Pair>& sorted, const Pair& pair) {
    const auto found = std::ranges::lower_bound(sorted, pair.Key(), {}, &Pair::Key);
    return found != sorted.end() && found->Key() == pair.Key() ? &*found : nullptr;
}

void ContactTracker::Report(const Pair& pair, Phase phase) {
    const auto tell = [&](const Ref<Collider>& own, const Ref<Collider>& other, Vec2 normal) {
        if (!own || !other) return;
        const auto runHook = [&](Component& component) {
            // Tested again for each component, since the hook before it may have destroyed a
            // collider.
            if (own && other) RunHook(component, {*own, *other, normal}, pair.isTrigger, phase);
        };
        SceneObject& object = own->Owner();
        const Ref<Body> body = own->AttachedBody();
        // Noted before any hook runs, because a hook may switch the object off and the body should
        // still hear of this contact.
        const bool wasActive = object.IsActive();
        object.Notify(runHook);
        // A body on the collider's own object has already been told above. An exit reaches the
        // body even if the collider's object is inactive.
        if (body && &body->Owner() != &object && (wasActive || phase == Phase::Exit)) body->Owner().Notify(runHook);
    };
    // `Collision` wants the normal from `other` to `own`, so the first side gets it reversed.
    tell(pair.first.collider, pair.second.collider, -pair.normal);
    tell(pair.second.collider, pair.first.collider, pair.normal);
}

void ContactTracker::RunHook(Component& component, const Collision& contact, bool isTrigger, Phase phase) {
    switch (phase) {
        case Phase::Enter:
            return isTrigger ? component.OnTriggerEnter(contact.other) : component.OnCollisionEnter(contact);
        case Phase::Stay:
            return isTrigger ? component.OnTriggerStay(contact.other) : component.OnCollisionStay(contact);
        case Phase::Exit:
            return isTrigger ? component.OnTriggerExit(contact.other) : component.OnCollisionExit(contact);
    }
}

}  // namespace Engine
