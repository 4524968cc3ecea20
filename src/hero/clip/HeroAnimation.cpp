/*
 * Translates the states' clip names into the figure's own and passes each request on to one clip
 * player below the hero. `currentAnim` keeps the last name asked for, in the states' terms, and
 * `PlayingAnim` uses it to translate back.
 */
#include "hero/clip/HeroAnimation.h"

#include <stdexcept>

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"
#include "hero/model/SkinnedMeshGhostShadow.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroAnimation::Describe(Fields& fields) {
    fields("clips", clips);
}

void HeroAnimation::OnAwake(CharacterComponenManager& hub) {
    CharacterAnimation::OnAwake(hub);
    anim = Owner().GetComponentInChildren<ClipPlayer>(true);
    skinnedMeshGhostShadow = GetComponent<SkinnedMeshGhostShadow>();
    if (skinnedMeshGhostShadow) skinnedMeshGhostShadow->OnAwake(*this);
}

ClipPlayer& HeroAnimation::Player() {
    // The lookup in `OnAwake` may have found nothing, so it is tried again at each use. Callers
    // get a reference, so a hero still without a player throws.
    if (!anim) anim = Owner().GetComponentInChildren<ClipPlayer>(true);
    if (!anim) throw std::runtime_error(Owner().Path() + " has no clip player below it");
    return *anim;
}

std::string HeroAnimation::ClipOf(std::string_view name) const {
    const auto found = clips.find(name);
    // A name without an entry passes through unchanged: with "Move" mapped to "Run", "Idle" stays
    // "Idle".
    return found == clips.end() ? std::string(name) : found->second;
}

void HeroAnimation::OnSpawn() {
    PlayAnimation(idle, true, 1);
}

std::string HeroAnimation::PlayingAnim() {
    const std::string_view playing = Player().PlayingClip();
    if (playing.empty()) return currentAnim;
    // Answer in the states' names, so that they can compare it with their own.
    if (playing == ClipOf(currentAnim)) return currentAnim;
    // Several names may share a clip, and this loop takes the first in alphabetical order. If
    // "Dash" and "Move" both mapped to "Run", it would answer "Dash" even after a request for
    // "Move", so the last request is compared first.
    for (const auto& [state, clip] : clips)
        if (clip == playing) return state;
    return std::string(playing);
}

void HeroAnimation::PlayAnimation(std::string_view name, bool /*loop*/, float timeScale) {
    currentAnim = name;
    const std::string clip = ClipOf(name);
    ClipPlayer& player = Player();
    player.SetSpeed(clip, timeScale);
    player.Play(clip);
}

float HeroAnimation::AnimTime(std::string_view name) {
    return Player().Time(ClipOf(name));
}

float HeroAnimation::AnimTimeLength(std::string_view name) {
    return Player().Length(ClipOf(name));
}

void HeroAnimation::SetAnimationLayer(std::string_view name, int layer) {
    Player().SetLayer(ClipOf(name), layer);
}

void HeroAnimation::AddMixingTransform(std::string_view name, std::string_view mixBone) {
    Player().SetMask(ClipOf(name), mixBone);
}

}  // namespace XLQ::Combat
