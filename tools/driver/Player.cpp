/*
 * Turns a player's gestures into events on the `Input` queue and runs the frames that let the game
 * see them. Each gesture pushes an event and then steps; `SetKey` alone only queues. Every frame
 * passes through `WaitFrame`, so the checks there cover all input.
 */
#include "Player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "Stage.h"
#include "Words.h"
#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "services/backend/client/BackendLink.h"

namespace Driver::Player {
namespace {

using namespace Engine;

long FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.01 s is 0.55 frames and gives 1, 0.005 s gives none.
    return std::lround(seconds / FRAME);
}

void Point(PointerPhase phase, Vec2 point) {
    GetSystem<Input>().Push(PointerEvent{MousePointer, phase, point});
    WaitFrame();
}

}  // namespace

void WaitFrame() {
    // Tested before the step, so a quit during one frame is reported by the next call.
    if (Runtime::Current().IsQuitting()) throw Failure("the game has quit");
    Runtime::Current().Step(FRAME);
    Stage::WatchVerdict();
    // The backend answers in real time: while the game waits for it, so does the script, as a player would.
    if (GetSystem<Services::Backend::BackendLink>().IsWaiting())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void Wait(double seconds) {
    for (long frames = FramesIn(seconds); frames > 0; --frames) WaitFrame();
}

void SettleScene() {
    WaitFrame();
    WaitFrame();
}

void SetKey(Key key, bool down) {
    GetSystem<Input>().Push(KeyEvent{key, down});
}

void Press(Key key) {
    SetKey(key, true);
    WaitFrame();
    SetKey(key, false);
    WaitFrame();
}

void Type(std::string text) {
    GetSystem<Input>().Push(TextEvent{std::move(text)});
    WaitFrame();
}

void Tap(Vec2 point) {
    Point(PointerPhase::Down, point);
    Point(PointerPhase::Up, point);
}

void Drag(Vec2 from, Vec2 to, double seconds) {
    // Even a drag of zero seconds makes one move, which also keeps the division below from
    // dividing by zero.
    const long steps = std::max(FramesIn(seconds), 1L);
    Point(PointerPhase::Down, from);
    for (long step = 1; step <= steps; ++step)
        Point(PointerPhase::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    Point(PointerPhase::Up, to);
}

}  // namespace Driver::Player
