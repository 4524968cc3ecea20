#pragma once

#include <map>
#include <string>

#include "combat/movement/CharacterAnimation.h"

namespace Engine {
class ClipPlayer;
}

namespace XLQ::Combat::Dev {

/// Plays a sparring unit's clips by name through the `ClipPlayer` beside it. A state may ask for a name that the rig
/// calls otherwise ("Move" for "Walk"): `clipNames` maps it. A clip loops as its rig says, whatever is asked.
class SparringAnimation final : public CharacterAnimation {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation(std::string_view name, bool loop, float timeScale) override;
    float AnimTime(std::string_view name) override;
    float AnimTimeLength(std::string_view name) override;
    void SetAnimTime(std::string_view name, float time) override;

private:
    Engine::ClipPlayer& Player() const;
    /// The rig's name for the clip that `name` asks for.
    const std::string& ClipOf(std::string_view name);

    std::map<std::string, std::string, std::less<>> clipNames;
    std::string lookup;
};

}  // namespace XLQ::Combat::Dev
