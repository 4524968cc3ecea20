#pragma once

#include <string>
#include <vector>

#include "combat/text/SkeletalAnimEventStruct.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class Skeleton;
class Track;
}  // namespace Engine

namespace XLQ::Combat {

/// A one-shot effect on bones: a checkpoint flare, a trampoline's spring, a sword wave, a menu's upgrade burst. It
/// plays a clip on track 0 of its skeleton and turns the clip's events into four authored lists by name ("1", "2",
/// "3", and `otherEvent` for any other), and it runs `listAnimEvent` by the time since its default play.
///
/// The event hook belongs to one play: a later play brings its own, and `SetTrackEntryAnimation` brings none.
/// `SkeletalEffectAnimationEventTrigger` draws in the world and `SkeletalUIEffectAnimEventTrigger` in a UI.
class SkeletalEffectPlayer : public Engine::Component {
public:
    /// `skeletalAnim`, `eventName1` to `eventName3`, `otherEvent`, `defaultAnim`, `listAnimEvent`.
    void Describe(Engine::Fields& fields) override;

    /// Switches the object on or off.
    virtual void Init(bool active);
    /// Moves the effect under `parent`, then switches it on or off.
    void Init(Engine::Ref<Engine::SceneObject> parent, bool active);

    Engine::Vec2 Position() const;
    void SetPosition(Engine::Vec2 value);
    Engine::Vec2 LocalScale() const;
    void SetLocalScale(Engine::Vec2 value);
    bool IsActive() const;
    void SetParent(Engine::Ref<Engine::SceneObject> parent);
    void SetActive(bool active);

    /// Plays `animationName` with the event hook, switching the object on first when `active` is true.
    void SetAnimation(bool active, std::string_view animationName, bool loop);
    void SetAnimation(std::string_view animationName, bool loop);
    /// The same, on the skeleton as it is now: it works before `Init`.
    void SetAnimationWithoutAnimState(bool active, std::string_view animationName, bool loop);
    /// The same without the event hook; the play's events reach no list.
    Engine::Track& SetTrackEntryAnimation(bool active, std::string_view animationName, bool loop);
    /// Seconds into the current play on track 0.
    float GetTrackTime();
    /// Replaces the skeleton's rig, which starts afresh.
    void SetSkeletonDataAsset(Engine::Rig dataAsset);
    Engine::Rig UsingData() const;

    /// Plays `defaultAnim` with the event hook and restarts the clock of the timed events.
    void PlayDefinedDefaultAnimation(bool isActiveWhenPlay, bool isLoop);
    /// Switches on and plays `defaultAnim` once, on the skeleton as it is now.
    void PlayDefinedDefaultAnimation();

    /// Runs the list of the event's name.
    void Entry_Event(std::string_view eventName);

protected:
    /// The skeleton that plays: the cached one where a player caches it.
    virtual Engine::Skeleton& AnimState();
    Engine::Skeleton& View() const;
    Engine::Track& PlayHooked(Engine::Skeleton& skeleton, std::string_view animationName, bool loop);

    Engine::Ref<Engine::Skeleton> skeletalAnim;

private:
    void OnFrame(float dt) override;

    Engine::Event<> eventName1, eventName2, eventName3, otherEvent;
    std::string defaultAnim;
    std::vector<SkeletalAnimEventStruct> listAnimEvent;
    float elapsed = 0;
};

}  // namespace XLQ::Combat
