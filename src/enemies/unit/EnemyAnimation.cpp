/*
 * Plays clips on track 0 of a skeleton found among the owner's children. If there is none, OnAwake
 * logs an error and the other methods do nothing or return a fallback.
 */
#include "enemies/unit/EnemyAnimation.h"

#include "engine/animation/Skeleton.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Enemies {

void EnemyAnimation::OnAwake(Combat::CharacterComponenManager& hub) {
    CharacterAnimation::OnAwake(hub);
    skeletalAnim = Owner().GetComponentInChildren<Engine::Skeleton>(true);
    if (!skeletalAnim) Engine::Log::Error("<Skeleton> not found on {}", Owner().Name());
}

void EnemyAnimation::PlayAnimation(std::string_view name, bool loop, float timeScale) {
    if (!skeletalAnim) return;
    // Set before the early return, so a loop already running still takes the new speed.
    skeletalAnim->SetTimeScale(timeScale);
    auto& track = skeletalAnim->GetTrack(0);
    // Asking again for a running loop does not restart it, while a clip played once starts over at
    // each call.
    if (loop && track.GetClip() && track.GetClip()->name == name && !track.IsFinished()) return;
    skeletalAnim->Play(name, loop, 0);
}

// The name is ignored: the time is that of whatever clip track 0 holds, or 999 without one.
float EnemyAnimation::AnimTime(std::string_view) {
    if (!skeletalAnim) return 999;
    auto& track = skeletalAnim->GetTrack(0);
    return track.GetClip() ? track.Time() : 999;
}

float EnemyAnimation::AnimTimeLength(std::string_view name) {
    return skeletalAnim ? skeletalAnim->ClipLength(name) : 0;
}

void EnemyAnimation::SetToSetupPose() {
    if (skeletalAnim) skeletalAnim->ClearTracks();
}

void EnemyAnimation::OnWakeUp() {
    if (skeletalAnim) skeletalAnim->SetEnabled(true);
}

void EnemyAnimation::OnGoSleep() {
    if (skeletalAnim) skeletalAnim->SetEnabled(false);
}

}  // namespace XLQ::Enemies
