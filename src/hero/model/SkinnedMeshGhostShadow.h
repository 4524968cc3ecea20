#pragma once

#include <vector>

#include "engine/content/Template.h"

namespace XLQ::Combat {

class CharacterAnimation;
class SkinnedMeshIllusion;

/// A ghost trail for a hero drawn by an animator graph: while active, it leaves a frozen, fading copy of the figure
/// every `delaySpawn` seconds of physics time. It keeps at most `maxInstance` copies and reuses them.
///
/// It sits beside the hero's animation component, which wakes it. Nothing in the code switches it on: content may,
/// through `Enable`.
class SkinnedMeshGhostShadow final : public Engine::Component {
public:
    /// `illusionTemplate`, `initInstance`, `maxInstance`, `delaySpawn`, `timeLife`.
    void Describe(Engine::Fields& fields) override;

    /// Makes the first copies and switches the trail off.
    void OnAwake(CharacterAnimation& anim);
    void Enable(bool isEnable);

private:
    void OnPhysicsStep() override;
    void CallAnIllution();
    /// A copy that is free now; null when all are showing and the pool may grow no more.
    SkinnedMeshIllusion* GetIllusion();
    SkinnedMeshIllusion& MakeIllusion();

    bool isActive = false;
    Engine::Template illusionTemplate;
    int initInstance = 2;
    int maxInstance = 5;
    float delaySpawn = 0.05f;  ///< Seconds between two copies.
    float timeLife = 0.3f;     ///< Seconds a copy lasts.
    std::vector<Engine::Ref<SkinnedMeshIllusion>> pool;
    Engine::Ref<SkinnedMeshIllusion> tempIllusion;
    float elapse = 0;
    Engine::Ref<CharacterAnimation> anim;
};

}  // namespace XLQ::Combat
