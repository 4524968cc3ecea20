#pragma once

#include <string>
#include <vector>

namespace Driver {

/// Opens every screen, pop-up and panel that the controls in view lead to, `depth` taps deep, and proves that each
/// can be left, back to the view that opened it: by the back key, and by its own close or back control. A control
/// opens something when the back key learns of it, or when the control itself is hidden or covered by what it
/// brought up. A control that starts another scene is noted and the view is brought back by loading the first scene
/// again and tapping the same way down. Returns each fault found, in words; none means every one could be left.
std::vector<std::string> ExploreScreens(int depth);

}  // namespace Driver
