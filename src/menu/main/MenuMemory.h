#pragma once

#include "engine/scene/System.h"
#include "menu/main/ModePanel.h"
#include "menu/story/StoryPanel.h"

namespace XLQ::Entry {

/// What the menu remembers for the rest of the run, through every scene load and every new menu root: the panel and
/// the story page to open again, and how often the menu has come back. Nothing of it is saved.
struct MenuMemory final : Engine::System {
    static MenuMemory& Get() { return Engine::GetSystem<MenuMemory>(); }

    ::ModePanel modePanel = ::ModePanel::None;
    Story::StoryPanel storyPanel = Story::StoryPanel::Chapter;
    int returns = 0;  ///< Every reactivation of the menu root.
};

}  // namespace XLQ::Entry
