#pragma once

#include "core/events/IGameEvent.h"
#include "engine/content/EnumNames.h"

namespace XLQ::Combat::Events {

/// The chapter boss ran out of hit points.
struct ChapterBossDieEvent : GameEvent::Contracts::IGameEvent {};

/// The hero entered the boss's ground.
struct PlayerReachBossPointEvent : GameEvent::Contracts::IGameEvent {};

}  // namespace XLQ::Combat::Events

/// The on-screen buttons that the tutorial introduces.
enum class ButtonControl { Jump, Dash, Attack, Darts, Skill };

constexpr auto EnumNames(ButtonControl) {
    using enum ButtonControl;
    return std::to_array<Engine::Named<ButtonControl>>(
        {{"Jump", Jump}, {"Dash", Dash}, {"Attack", Attack}, {"Darts", Darts}, {"Skill", Skill}});
}

/// The hero reached the place where the tutorial shows a button.
class ShowControlButtonEvent : public GameEvent::Contracts::IGameEvent {
public:
    explicit ShowControlButtonEvent(ButtonControl btnControl) : btnControl(btnControl) {}

    ButtonControl BtnControl() const { return btnControl; }

private:
    ButtonControl btnControl;
};
