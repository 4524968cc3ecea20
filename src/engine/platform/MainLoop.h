#pragma once

namespace Engine {

class Runtime;

/// Plays in the window that the `Renderer` has opened, at `Time::TargetFrameRate`, until the window is closed or the
/// game quits. While the window is without the focus the game is paused and silent, and the process sleeps.
void RunMainLoop(Runtime& runtime);

}  // namespace Engine
