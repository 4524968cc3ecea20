/*
 * Plays skeleton animations on an effect object and turns their progress into actions set in
 * content. There are two routes: events named in the animation arrive through the hook that
 * PlayHooked adds, and timed entries fire from a clock advanced each frame. The default plays set
 * that clock back to 0; the other plays leave it running.
 */
#include "combat/text/SkeletalEffectPlayer.h"

#include "core/config/GameStatic.h"
#include "engine/animation/Skeleton.h"
#include "engine/content/Fields.h"

namespace XLQ::Combat {

void SkeletalAnimEventStruct::Describe(Engine::Fields& fields) {
    // isTriggered is left out because it is running state, not content.
    fields("triggerEvent", triggerEvent)("timeTrigger", timeTrigger);
}

void SkeletalEffectPlayer::Describe(Engine::Fields& fields) {
    fields("skeletalAnim", skeletalAnim)("eventName1", eventName1)("eventName2", eventName2)("eventName3", eventName3)(
        "otherEvent", otherEvent)("defaultAnim", defaultAnim)("listAnimEvent", listAnimEvent);
    // The cast picks the overload without parameters, which needs no earlier Init.
    fields.Action("PlayDefinedDefaultAnimation", this,
                  static_cast<void (SkeletalEffectPlayer::*)()>(&SkeletalEffectPlayer::PlayDefinedDefaultAnimation));
}

// Looked up at every call, so a skeleton assigned later is picked up; with none assigned, the one
// beside this component serves.
Engine::Skeleton& SkeletalEffectPlayer::View() const {
    return skeletalAnim ? *skeletalAnim : Engine::Skeleton::Beside(*this);
}

// A derived player may return a cached skeleton instead, and SkeletalEffectAnimationEventTrigger
// throws if Init has not cached it.
Engine::Skeleton& SkeletalEffectPlayer::AnimState() {
    return View();
}

void SkeletalEffectPlayer::Init(bool active) {
    SetActive(active);
}

void SkeletalEffectPlayer::Init(Engine::Ref<Engine::SceneObject> parent, bool active) {
    // The parent is set first, so the object is already in its new place when it is switched on.
    // The virtual Init then also runs a derived player's caching.
    SetParent(std::move(parent));
    Init(active);
}

Engine::Vec2 SkeletalEffectPlayer::Position() const {
    return GetTransform().Position();
}

void SkeletalEffectPlayer::SetPosition(Engine::Vec2 value) {
    GetTransform().SetPosition(value);
}

Engine::Vec2 SkeletalEffectPlayer::LocalScale() const {
    return GetTransform().LocalScale();
}

void SkeletalEffectPlayer::SetLocalScale(Engine::Vec2 value) {
    GetTransform().SetLocalScale(value);
}

bool SkeletalEffectPlayer::IsActive() const {
    return Owner().IsActive();
}

void SkeletalEffectPlayer::SetParent(Engine::Ref<Engine::SceneObject> parent) {
    Owner().SetParent(std::move(parent));
}

void SkeletalEffectPlayer::SetActive(bool active) {
    Owner().SetActive(active);
}

Engine::Track& SkeletalEffectPlayer::PlayHooked(Engine::Skeleton& skeleton, std::string_view animationName, bool loop) {
    // The track drops its handlers with the next play, so the hook lasts exactly as long as this play.
    auto& track = skeleton.Play(animationName, loop);
    track.onEvent.Add(this, &SkeletalEffectPlayer::Entry_Event);
    return track;
}

void SkeletalEffectPlayer::SetAnimation(bool active, std::string_view animationName, bool loop) {
    // Passing false leaves the object as it is; it does not switch it off.
    if (active) SetActive(true);
    PlayHooked(AnimState(), animationName, loop);
}

void SkeletalEffectPlayer::SetAnimation(std::string_view animationName, bool loop) {
    PlayHooked(AnimState(), animationName, loop);
}

void SkeletalEffectPlayer::SetAnimationWithoutAnimState(bool active, std::string_view animationName, bool loop) {
    if (active) SetActive(true);
    PlayHooked(View(), animationName, loop);
}

// Adds no hook, so this play's events do not reach Entry_Event. The caller gets the track and can
// add its own handlers.
Engine::Track& SkeletalEffectPlayer::SetTrackEntryAnimation(bool active, std::string_view animationName, bool loop) {
    if (active) SetActive(true);
    return AnimState().Play(animationName, loop);
}

float SkeletalEffectPlayer::GetTrackTime() {
    return View().GetTrack(0).Time();
}

void SkeletalEffectPlayer::SetSkeletonDataAsset(Engine::Rig dataAsset) {
    View().SetRig(std::move(dataAsset));
}

Engine::Rig SkeletalEffectPlayer::UsingData() const {
    return View().GetRig();
}

void SkeletalEffectPlayer::PlayDefinedDefaultAnimation(bool isActiveWhenPlay, bool isLoop) {
    if (isActiveWhenPlay) SetActive(true);
    PlayHooked(AnimState(), defaultAnim, isLoop);
    // Restarts the wait for entries still to fire: one set at 0.5 s and replayed at 0.3 s fires
    // 0.5 s after the replay. Entries that have fired stay spent.
    elapsed = 0;
}

void SkeletalEffectPlayer::PlayDefinedDefaultAnimation() {
    SetActive(true);
    PlayHooked(View(), defaultAnim, false);
    elapsed = 0;
}

// The name is not passed on, so listeners of otherEvent cannot tell which event came.
void SkeletalEffectPlayer::Entry_Event(std::string_view eventName) {
    if (eventName == GameStatic::event1)
        eventName1.Raise();
    else if (eventName == GameStatic::event2)
        eventName2.Raise();
    else if (eventName == GameStatic::event3)
        eventName3.Raise();
    else
        otherEvent.Raise();
}

void SkeletalEffectPlayer::OnFrame(float dt) {
    elapsed += dt;
    for (auto& entry : listAnimEvent) {
        // The time must be passed, not just reached: an entry at 0.25 waits at 0.2 and fires at
        // 0.3. A long frame can fire several, in list order rather than time order.
        if (entry.isTriggered || !(elapsed > entry.timeTrigger)) continue;
        // Marked before raising, so an action that leads back here cannot fire the same entry
        // twice.
        entry.isTriggered = true;
        entry.triggerEvent.Raise();
    }
}

}  // namespace XLQ::Combat
