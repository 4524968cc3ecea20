/*
 * Owns the scenes and drives their objects through each frame: starts, ticks, destruction and
 * loads. Hooks may create or destroy objects at almost any point, so the lists hold handles that
 * are checked again before use, and loops go by index where a list can grow. Requests to destroy
 * or load wait in lists until EndFrame, which handles the doomed first and then each load.
 * Destroyed objects move to a list of remains, which keeps their memory until the frame is over.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/content/ObjectBuilder.h"

namespace Engine {
namespace {

void AppendRoots(const Scene& scene, std::vector<Ref<SceneObject>>& roots) {
    for (int i = 0; i < scene.RootCount(); ++i) roots.emplace_back(scene.Root(i));
}

}  // namespace

World::World() {
    scenes.push_back(std::make_unique<Scene>(""));
}

std::vector<Ref<SceneObject>> World::Roots() const {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& scene : scenes) AppendRoots(*scene, roots);
    AppendRoots(kept, roots);
    return roots;
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    return SceneObject::Insert(std::move(object), parent, &ActiveScene());
}

void World::GatherComponents(SceneObject& object) {
    for (const auto& component : object.components) gathered.emplace_back(*component);
    for (const auto& child : object.children) GatherComponents(*child);
}

template <class Call>
void World::ForEachComponentBelow(SceneObject& object, Call call) {
    // The buffer is shared like a stack, since a call may come back here through a hook. If the
    // outer walk holds entries 0 to 4, a nested one starts at 5 and cuts back to 5 when done.
    const std::size_t first = gathered.size();
    GatherComponents(object);
    for (std::size_t i = first, end = gathered.size(); i < end; ++i)
        if (Component* component = gathered[i].Get()) call(*component);
    gathered.resize(first);
}

void World::Reconcile(SceneObject& object) {
    ForEachComponentBelow(object, [](Component& component) { component.Reconcile(); });
}

void World::Enlist(Component& component) {
    // A component may be listed twice before it starts; RunStarts passes over the second entry.
    if (!component.started) starting.emplace_back(component);
    for (int tick = 0; tick < Component::TickCount; ++tick) {
        // The listed flag keeps a component from entering the same list twice and being ticked
        // twice per pass.
        if (component.unusedTicks[tick] || component.listedTicks[tick]) continue;
        component.listedTicks.set(tick);
        ticking[tick].emplace_back(component);
    }
}

void World::RunStarts() {
    // The size is read afresh each time, so components enlisted by a start hook start in this same
    // pass.
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i].Get();
        // One that is not live is dropped when the list is cleared, and needs to be enlisted again
        // to start.
        if (!component || !component->live || component->started) continue;
        // Set before the hook, so that a hook that throws is not run again.
        component->started = true;
        Log::Guard([&] { component->OnStarted(); });
    }
    starting.clear();
}

template <class Call>
void World::RunTick(Component::Tick tick, Call call) {
    RunStarts();
    auto& list = ticking[tick];
    // The end is fixed beforehand: components enlisted during the pass wait for the next one,
    // which runs their starts first.
    for (std::size_t i = 0, end = list.size(); i < end; ++i) {
        Component* component = list[i].Get();
        if (component && component->live && component->started) Log::Guard([&] { call(*component); });
    }
    // Entries are removed only after the loop, so its indexes hold. The flag is updated along with
    // the entry, so that Enlist can add the component again later.
    std::erase_if(list, [tick](const Ref<Component>& component) {
        if (!component) return true;
        component->listedTicks[tick] = component->live && !component->unusedTicks[tick];
        return !component->listedTicks[tick];
    });
}

void World::RunPhysicsStep() {
    RunTick(Component::PhysicsStep, [](Component& component) { component.OnPhysicsStep(); });
}

void World::RunFrame(float dt) {
    RunTick(Component::Frame, [dt](Component& component) { component.OnFrame(dt); });
}

void World::RunLateFrame(float dt) {
    RunTick(Component::LateFrame, [dt](Component& component) { component.OnLateFrame(dt); });
}

void World::AnnouncePause(bool paused) {
    // The search gives a list of handles, so a hook may destroy components whose turn is still to
    // come.
    for (const auto& component : Scenes::FindComponents<Component>())
        if (component) Log::Guard([&] { component->OnAppPaused(paused); });
}

void World::AnnounceQuit() {
    for (const auto& component : Scenes::FindComponents<Component>())
        if (component) Log::Guard([&] { component->OnAppQuit(); });
}

void World::DestroyNow(std::span<const Ref<SceneObject>> objects) {
    // Any hook may destroy any of the objects itself, so each pass asks again which are left.
    const auto forEachLeft = [&](auto call) {
        for (const auto& object : objects)
            if (object) call(*object);
    };
    // Deactivation runs for all the objects before any component retires, and all retire before
    // any object leaves its scene.
    forEachLeft([](SceneObject& object) {
        object.retired = true;
        object.RefreshActive();
    });
    forEachLeft([&](SceneObject& object) { ForEachComponentBelow(object, [](Component& c) { c.Retire(); }); });
    forEachLeft([&](SceneObject& object) {
        // The memory moves to the remains because a hook of this very object may still be running.
        remains.push_back(object.Detach());
        object.ExpireAll();
    });
}

void World::DestroyDoomed() {
    // Hooks may doom more objects or components, so this goes on until both lists stay empty.
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Taking the list out first lets hooks append to the member without disturbing this loop.
        for (const auto& doomed : std::exchange(doomedComponents, {})) {
            if (doomed) doomed->Retire();
            // Retiring may have destroyed the component already, so the handle is asked again.
            Component* component = doomed.Get();
            if (!component) continue;
            component->Expire();
            std::erase_if(component->owner->components, [&](auto& held) { return held.get() == component; });
        }
        // Components go first, and those doomed by the hooks of these objects are picked up by the
        // next round.
        DestroyNow(std::exchange(doomedObjects, {}));
    }
}

void World::Empty(Scene& scene) {
    // A destroyed hook may make new objects, which go with the scene; one that always does must not hang the game.
    constexpr int MOST_ROUNDS = 8;
    for (int round = 0; round < MOST_ROUNDS && !scene.roots.empty(); ++round) {
        std::vector<Ref<SceneObject>> roots;
        AppendRoots(scene, roots);
        DestroyNow(roots);
    }
    if (!scene.roots.empty()) Log::Error("Scene '{}' keeps making objects while it is destroyed", scene.Name());
}

void World::Load(const PendingLoad& load) {
    // Built first, so that bad content leaves the running scene alone.
    auto roots = ObjectBuilder::BuildScene(load.name);

    if (load.mode == LoadMode::Single) {
        // The latest scene is emptied first, and the scenes stay listed until all have been
        // emptied, as hooks may still create objects in the active one.
        for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) Empty(**scene);
        scenes.clear();
    }
    Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(load.name));

    // All are in place and active before the first one wakes, so that it can find the others.
    std::vector<Ref<SceneObject>> waking;
    for (auto& root : roots) waking.emplace_back(SceneObject::Insert(std::move(root), nullptr, &scene));
    // Sets flags only; RefreshActive would run the hooks of one root while later ones are still
    // inactive.
    for (const auto& root : waking) root->UpdateActiveFlags();
    for (const auto& root : waking)
        if (root) Reconcile(*root);
    sceneLoaded.Raise(scene, load.mode);
}

void World::EndFrame() {
    DestroyDoomed();
    // A load requested during these loads goes into the fresh list and waits for the end of the
    // next frame.
    for (const auto& load : std::exchange(pendingLoads, {})) {
        // A load that throws is logged, and the ones after it still run.
        Log::Guard([&] { Load(load); });
        DestroyDoomed();
    }
    remains.clear();
}

void World::DestroyEverything() {
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) Empty(**scene);
    Empty(kept);
    // Hooks of the kept objects may have made new objects in the active scene, which was emptied
    // before them.
    Empty(ActiveScene());
    remains.clear();
}

}  // namespace Engine
