#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

/// Looks at the UI as a player would, for tests and tools. It changes nothing and presses nothing.
namespace Engine::UiProbe {

/// What keeps a tap from its target, from the worst to none.
enum class Obstacle { Missing, Hidden, Covered, Disabled, InputOff, None };

struct Target {
    Obstacle obstacle = Obstacle::Missing;
    Vec2 point{0};        ///< Where to press, in logical screen coordinates.
    std::string path;     ///< Of the object that was found.
    std::string problem;  ///< The obstacle in words, such as "is covered by Shop/Shade".

    explicit operator bool() const { return obstacle == Obstacle::None; }
};

/// The texts that canvases show now, back to front and without their tags.
std::vector<std::string> VisibleTexts();

/// The paths of the controls that are in view and not covered, back to front.
std::vector<std::string> VisibleButtons();

/// Finds the object that shows exactly this text, or whose path is or ends with this one ("Panel/Close"); failing
/// both, one whose text contains it. Of several it takes the front-most that can be tapped.
Target Find(std::string_view textOrPath);

}  // namespace Engine::UiProbe
