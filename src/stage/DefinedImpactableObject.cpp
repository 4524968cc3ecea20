#include "stage/DefinedImpactableObject.h"

#include <unordered_map>

#include "combat/IImpactableObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/System.h"

namespace XLQ::Gameplay {
namespace {

/// Keyed by the collider's handle, whose identity is never given to another collider.
struct Registry final : Engine::System {
    std::unordered_map<Engine::Ref<const Engine::Collider>, Engine::Ref<Combat::IImpactableObject>> definedCollider;

    /// Dead entries are dropped as they are met, and all of them whenever the table has doubled since the last sweep,
    /// so a long run of pooled units and reloaded levels does not grow it without end.
    void Sweep() {
        if (definedCollider.size() < 2 * sizeAfterSweep) return;
        std::erase_if(definedCollider, [](const auto& entry) { return !entry.first || !entry.second; });
        sizeAfterSweep = std::max<std::size_t>(definedCollider.size(), 32);
    }

    std::size_t sizeAfterSweep = 32;
};

Registry& TheRegistry() {
    return Engine::GetSystem<Registry>();
}

}  // namespace

void DefinedImpactableObject::DefineImpactableCollider(Engine::Collider& collider, Combat::IImpactableObject& target) {
    auto& registry = TheRegistry();
    auto& entry = registry.definedCollider[Engine::Ref<const Engine::Collider>(collider)];
    if (!entry) entry = Engine::Ref<Combat::IImpactableObject>(target);
    registry.Sweep();
}

Engine::Ref<Combat::IImpactableObject> DefinedImpactableObject::GetImpactableObject(const Engine::Collider& collider) {
    auto& table = TheRegistry().definedCollider;
    const auto found = table.find(Engine::Ref<const Engine::Collider>(collider));
    if (found == table.end()) return nullptr;
    if (!found->second) {
        table.erase(found);
        return nullptr;
    }
    return found->second;
}

bool DefinedImpactableObject::IsContainObject(const Engine::Collider& collider) {
    return bool(GetImpactableObject(collider));
}

}  // namespace XLQ::Gameplay
