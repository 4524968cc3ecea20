#pragma once

#include <optional>

#include "core/pooling/ObjectPoolItem.h"
#include "engine/scene/Component.h"

namespace XLQ::Gameplay {

/// A shrine of the level where the hero comes back after a death. Checkpoint 0 is where the heroes enter; each later
/// one becomes the place of return when the hero touches it, and touching the last one wins the stage. The indices
/// of a level run 0, 1, ..., n - 1 without gaps. It hears only the hero's layer.
///
/// A reached checkpoint lights its lantern for good and bursts with `fxCheckPointImpactItem`; a revival there shows
/// `fxRevivalItem` `offsetY` units above it. On the first touch of any but the last, while a rewarded video is ready,
/// it shows `canvasBtnVideo`, whose button offers full health for a video; the game waits while the player decides.
class CheckPoint final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int Index() const { return index; }
    /// The way the hero walks off when this checkpoint ends the stage: 1 right, -1 left.
    int CompleteDirection() const { return completeDirection; }
    bool AlreadyCheck() const { return alreadyCheck; }

    /// The revival's glow, here.
    void ActiveFx();
    /// The heal button: asks, then plays the video.
    void OnClickShowAds();
    void OnFinishVideoAds();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    /// The offer is over, taken or not: the button goes and the game runs on.
    void CloseVideoOffer();

    int index = 0;
    std::optional<Common::Pooling::ObjectPoolItem> fxRevivalItem;
    std::optional<Common::Pooling::ObjectPoolItem> fxCheckPointImpactItem;
    float offsetY = 0;
    int completeDirection = 1;
    Engine::Ref<Engine::SceneObject> litLook;  ///< Shown once the hero has reached it.
    Engine::Ref<Engine::SceneObject> canvasBtnVideo;
    bool alreadyCheck = false;
};

}  // namespace XLQ::Gameplay
