/*
 * Collects input events in a queue and turns them into one frame's answers. Push only stores;
 * OnInput clears the previous frame's results and applies the queue in order of arrival. Held keys
 * and held pointers carry over between frames, and events that do not fit them are dropped.
 */
#include "engine/platform/Input.h"

#include <algorithm>

namespace Engine {

void Input::Push(InputEvent event) {
    queue.push_back(std::move(event));
}

void Input::OnInput() {
    wentDown.reset();
    wentUp.reset();
    typed.reset();
    pointerEvents.clear();
    wheel = {};
    text.clear();

    for (const InputEvent& event : queue) std::visit([this](const auto& each) { Apply(each); }, event);
    queue.clear();
}

void Input::Apply(const KeyEvent& event) {
    const std::size_t key = Index(event.key);
    // Set before the check for a change, so that auto-repeat counts as typing but not as going
    // down.
    if (event.down) typed.set(key);
    if (held[key] == event.down) return;
    held[key] = event.down;
    (event.down ? wentDown : wentUp).set(key);
}

void Input::Apply(const PointerEvent& event) {
    if (event.id == MousePointer) mousePosition = event.position;

    const auto pointer = std::ranges::find(heldPointers, event.id, &PointerEvent::id);
    const bool isDown = pointer != heldPointers.end();
    switch (event.phase) {
        case PointerPhase::Down:
            // A second Down, or an Up without a Down, is dropped to keep presses and releases
            // paired.
            if (isDown) return;
            heldPointers.push_back(event);
            break;
        case PointerPhase::Move:
            if (isDown) *pointer = event;
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (!isDown) return;
            heldPointers.erase(pointer);
            break;
    }
    pointerEvents.push_back(event);
}

void Input::Apply(const WheelEvent& event) {
    wheel += event.notches;
}

void Input::Apply(const TextEvent& event) {
    text += event.text;
}

void Input::Apply(const FocusLostEvent&) {
    // Added to the releases already seen in this frame. When the real key-up arrives later, the
    // key is no longer held and the event is ignored.
    wentUp |= held;
    held.reset();
    for (const PointerEvent& pointer : heldPointers)
        pointerEvents.push_back({pointer.id, PointerPhase::Cancel, pointer.position});
    heldPointers.clear();
}

}  // namespace Engine
