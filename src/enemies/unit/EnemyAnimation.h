#pragma once

#include "combat/movement/CharacterAnimation.h"

namespace Engine {
class Skeleton;
}

namespace XLQ::Enemies {

/// Plays an enemy's clips by name on track 0 of the skeleton on the unit's object or below it. A clip asked for once
/// starts over; one asked to loop that loops already goes on, so that states which keep asking for their loop do not
/// hold it at its first frames. While the unit sleeps the skeleton is switched off and stands frozen.
class EnemyAnimation final : public Combat::CharacterAnimation {
public:
    void PlayAnimation(std::string_view name, bool loop, float timeScale) override;
    /// Seconds played on track 0, whatever `name` says (growing through loops); 999 while it is empty.
    float AnimTime(std::string_view name) override;
    /// Seconds of the clip `name`.
    float AnimTimeLength(std::string_view name) override;
    /// Clears every track, which leaves the setup pose.
    void SetToSetupPose() override;

    /// Finds the skeleton; a unit without one logs an error and cannot animate.
    void OnAwake(Combat::CharacterComponenManager& hub) override;
    void OnWakeUp() override;
    void OnGoSleep() override;

private:
    Engine::Ref<Engine::Skeleton> skeletalAnim;
};

}  // namespace XLQ::Enemies
