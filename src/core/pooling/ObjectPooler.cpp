/*
 * Hands out copies of templates from two pools, one emptied at each scene load and one that loads
 * leave alone. A request goes through `Take`, which has `CopiesOf` fill the list of a new
 * template, then returns the first inactive copy or makes another. Nothing records a loan: the
 * copy's own active flag says whether it is free, so a caller that leaves a copy inactive may see
 * it handed out again.
 */
#include "core/pooling/ObjectPooler.h"

#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace XLQ::Common::Pooling {

ObjectPooler& ObjectPooler::Instance() {
    if (!instance) SceneObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
    return *instance;
}

void ObjectPooler::OnCreated() {
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossScenes();

    Scenes::Loaded().Add(this, [this](Scene&, LoadMode) { pooler.clear(); });
    auto& events = GameEvent::EventDispatcher::Instance();
    events.AddListener<Events::SignOutEvent>(this, [this](auto&) { ForgetAll(); });
    events.AddListener<Events::DataRestoredEvent>(this, [this](auto&) { ForgetAll(); });
}

void ObjectPooler::ForgetAll() {
    pooler.clear();
    dontDestroyPooler.clear();
}

Ref<SceneObject> ObjectPooler::GetPooledObject(const ObjectPoolItem& item) {
    return Take(pooler, item);
}

Ref<SceneObject> ObjectPooler::Show(const ObjectPoolItem& item, Vec2 position, std::optional<float> yaw) {
    const auto copy = GetPooledObject(item);
    if (!copy) return nullptr;
    // A copy that was only just made has woken at its template's place; it has to begin again at this one.
    copy->SetActive(false);
    copy->GetTransform().SetPosition(position);
    if (yaw) copy->GetTransform().SetYaw(*yaw);
    copy->SetActive(true);
    return copy;
}

void ObjectPooler::PreloadObjectPoolItem(const ObjectPoolItem& item) {
    if (item.poolItem) CopiesOf(pooler, item);
}

Ref<SceneObject> ObjectPooler::GetDontDestroyPooledObject(const ObjectPoolItem& item) {
    const auto copy = Take(dontDestroyPooler, item);
    if (copy) copy->SetParent(nullptr, SceneObject::Keep::World);
    return copy;
}

void ObjectPooler::PushDontDestroyObjectItem(SceneObject& copy) {
    // This object outlasts scenes, so a copy hung under it does too; being inactive then marks it
    // free for `Take`.
    copy.SetParent(Owner(), SceneObject::Keep::World);
    copy.SetActive(false);
}

ObjectPooler::Copies& ObjectPooler::CopiesOf(Pool& pool, const ObjectPoolItem& item) {
    // The list is filled only when the template is new to this pool, so a later item with a larger
    // `initAmount` adds nothing. With 0 the list starts empty and `Take` makes the first copy.
    const auto [entry, isNew] = pool.try_emplace(item.poolItem);
    for (int i = 0; isNew && i < item.initAmount; ++i) {
        const auto copy = item.poolItem.Instantiate();
        copy->SetActive(false);
        entry->second.push_back(copy);
    }
    return entry->second;
}

Ref<SceneObject> ObjectPooler::Take(Pool& pool, const ObjectPoolItem& item) {
    if (!item.poolItem) return nullptr;
    Copies& copies = CopiesOf(pool, item);
    // Copies destroyed with a scene or a parent leave empty references, which must go before the
    // loop dereferences them.
    std::erase(copies, nullptr);
    for (const auto& copy : copies)
        if (!copy->IsActiveSelf()) return copy;
    return copies.emplace_back(item.poolItem.Instantiate());
}

}  // namespace XLQ::Common::Pooling
