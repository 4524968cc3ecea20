#pragma once

#include "engine/scene/System.h"
#include "menu/main/ModePanel.h"
#include "menu/story/StoryPanel.h"

namespace XLQ::Entry {

/// What the menu remembers through scene loads, for as long as a menu root lives: the panel and the story page to open
/// again. Nothing of it is saved.
struct MenuMemory final : Engine::System {
    static MenuMemory& Get() { return Engine::GetSystem<MenuMemory>(); }

    ::ModePanel modePanel = ::ModePanel::None;
    Story::StoryPanel storyPanel = Story::StoryPanel::Chapter;
};

}  // namespace XLQ::Entry
