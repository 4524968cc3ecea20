#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"
#include "engine/scene/System.h"

namespace Engine {

/// Holds the loaded scenes and runs their components' hooks. Internal: game code uses `Scenes` and `SceneObject`.
class World final : public System {
public:
    World();

    Scene& ActiveScene() { return *scenes.front(); }
    Scene& KeptScene() { return kept; }
    std::vector<Ref<SceneObject>> Roots() const;

    /// Hands a detached object to `parent`, or to the active scene. No hook runs yet.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// Runs the hooks that a change of the active flags in and below `object` made due.
    void Reconcile(SceneObject& object);
    /// Puts a component that was just enabled on the start and tick lists.
    void Enlist(Component& component);

    void RunStarts();
    void RunPhysicsStep();
    void RunFrame(float dt);
    void RunLateFrame(float dt);
    void AnnouncePause(bool paused);
    void AnnounceQuit();

    void DestroyLater(SceneObject& object) { doomedObjects.emplace_back(object); }
    void DestroyLater(Component& component) { doomedComponents.emplace_back(component); }
    /// Disables all of them, then runs all their destroyed hooks, and only then ends their lives.
    void DestroyNow(std::span<const Ref<SceneObject>> objects);

    void LoadLater(std::string name, LoadMode mode) { pendingLoads.push_back({std::move(name), mode}); }
    bool IsLoading() const { return !pendingLoads.empty(); }

    /// Carries out the destruction and the loads that this frame asked for.
    void EndFrame();
    void DestroyEverything();

    Event<Scene&, LoadMode> sceneLoaded;

private:
    struct PendingLoad {
        std::string name;
        LoadMode mode;
    };

    template <class Call>
    void RunTick(Component::Tick tick, Call call);
    template <class Call>
    void ForEachComponentBelow(SceneObject& object, Call call);
    void GatherComponents(SceneObject& object);
    void DestroyDoomed();
    void Empty(Scene& scene);
    void Load(const PendingLoad& load);

    std::vector<std::unique_ptr<Scene>> scenes;  ///< The first is the active one.
    Scene kept{"Kept"};
    std::vector<PendingLoad> pendingLoads;

    std::vector<Ref<Component>> starting;
    std::array<std::vector<Ref<Component>>, Component::TickCount> ticking;
    std::vector<Ref<Component>> gathered;  ///< A stack of snapshots, since hooks may change the hierarchy.

    std::vector<Ref<SceneObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<std::unique_ptr<Tracked>> remains;  ///< Dead, but their code may still be running this frame.
};

}  // namespace Engine
