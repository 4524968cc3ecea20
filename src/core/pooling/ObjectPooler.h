#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Common::Pooling {

/// Keeps reusable copies of templates. Ask for a copy, place it and switch it on; switching it off gives it back.
class ObjectPooler final : public Engine::Component {
public:
    static ObjectPooler& Instance();

    /// A copy that belongs to the loaded scene; empty when the item has no template. Every scene load forgets these.
    /// When all copies are in use the new one comes as its template makes it, which may be switched on.
    Engine::Ref<Engine::SceneObject> GetPooledObject(const ObjectPoolItem& item);
    /// Takes a copy, places it and switches it on. It keeps its yaw unless one is given.
    Engine::Ref<Engine::SceneObject> Show(const ObjectPoolItem& item, Engine::Vec2 position,
                                          std::optional<float> yaw = std::nullopt);
    void PreloadObjectPoolItem(const ObjectPoolItem& item);

    /// A copy without a parent from the pool that outlasts scenes. It dies with whatever parent it is given, unless it
    /// is pushed back first.
    Engine::Ref<Engine::SceneObject> GetDontDestroyPooledObject(const ObjectPoolItem& item);
    void PushDontDestroyObjectItem(Engine::SceneObject& copy);

private:
    using Copies = std::vector<Engine::Ref<Engine::SceneObject>>;
    using Pool = std::map<Engine::Template, Copies>;

    void OnCreated() override;
    void ForgetAll();

    static Copies& CopiesOf(Pool& pool, const ObjectPoolItem& item);
    static Engine::Ref<Engine::SceneObject> Take(Pool& pool, const ObjectPoolItem& item);

    static inline Engine::Ref<ObjectPooler> instance;
    Pool pooler;
    Pool dontDestroyPooler;
};

}  // namespace XLQ::Common::Pooling
