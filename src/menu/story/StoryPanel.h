#pragma once

#include "core/events/IGameEvent.h"

namespace XLQ::Entry::Story {

/// The page of the story menu to open again.
enum class StoryPanel { Chapter, Mission };

/// The look of a stage button.
enum class MissionStatus { None, Available, Lock, Special, Select };

/// Asks the stage buttons to show their stars again. Nothing sends it yet: the buttons refresh as they are shown.
struct UpdateMissionPointButtonEvent : GameEvent::Contracts::IGameEvent {};

}  // namespace XLQ::Entry::Story
