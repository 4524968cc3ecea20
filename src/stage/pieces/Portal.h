#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace XLQ::Combat::Events {
struct ChapterBossDieEvent;
}

namespace XLQ::Gameplay {

/// The gate at a level's end: its `portalVisual` slides up `openUpY` units in half a second when the hero walks
/// into `detecter`, and back down when he leaves. A gate that waits for the chapter boss (`isListenEventToOpen`)
/// shows no `detecter` until the boss has died, and then stays open once it has opened. The object needs a static
/// `Body`, so that the contacts of the `detecter` below reach it.
class Portal final : public Engine::Component {
public:
    /// Seconds that the gate takes to open or close.
    static constexpr float MOTION = 0.5f;

    void Describe(Engine::Fields& fields) override;

    void AllowOpen(bool isAllow) { isAllowOpen = isAllow; }
    void OnChapterBossDieHandler(const Combat::Events::ChapterBossDieEvent& event);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    void MoveGate(float toY);

    Engine::Ref<Engine::Transform> portalVisual;
    Engine::Ref<Engine::SceneObject> detecter;
    float openUpY = 3;
    Engine::Tween tweener;
    bool isListenEventToOpen = false;
    bool isAllowOpen = true;
};

}  // namespace XLQ::Gameplay
