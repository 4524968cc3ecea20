/*
 * Turns the clip names that states ask for into the rig's own and passes each request to the
 * ClipPlayer on the same object. The translation comes first in every call, so play, time and
 * length requests for one name reach the same clip.
 */
#include "combat/dev/SparringAnimation.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/content/Fields.h"

namespace XLQ::Combat::Dev {

void SparringAnimation::Describe(Engine::Fields& fields) {
    fields("clipNames", clipNames);
}

Engine::ClipPlayer& SparringAnimation::Player() const {
    const auto player = GetComponent<Engine::ClipPlayer>();
    if (!player) throw std::logic_error(Owner().Name() + " has no ClipPlayer for its SparringAnimation");
    return *player;
}

const std::string& SparringAnimation::ClipOf(std::string_view name) {
    if (const auto found = clipNames.find(name); found != clipNames.end()) return found->second;
    // An unmapped name is kept in a member so that a reference can be returned; the next unmapped
    // name overwrites it.
    lookup = name;
    return lookup;
}

void SparringAnimation::PlayAnimation(std::string_view name, bool loop, float timeScale) {
    // A copy, so a later lookup cannot change it.
    const std::string clip = ClipOf(name);
    auto& player = Player();
    player.SetSpeed(clip, timeScale);
    // A clip that is playing already goes on, but one asked for once (a swing, a flinch) starts over.
    if (!loop && player.IsPlaying(clip)) player.SetTime(clip, 0);
    player.Play(clip);
    // Holds the rig's name: with "Move" mapped to "Walk", this becomes "Walk".
    currentAnim = clip;
}

float SparringAnimation::AnimTime(std::string_view name) {
    return Player().Time(ClipOf(name));
}

float SparringAnimation::AnimTimeLength(std::string_view name) {
    return Player().Length(ClipOf(name));
}

void SparringAnimation::SetAnimTime(std::string_view name, float time) {
    Player().SetTime(ClipOf(name), time);
}

}  // namespace XLQ::Combat::Dev
