/*
 * Records which pointers hold a control and passes clicks on to OnActivated while it can be used.
 * PressDepth works out the pressed look from that record and the time of the last release, so
 * nothing needs a frame update.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "engine/ui/UiGroup.h"

namespace Engine {
namespace {

constexpr float RISE_TIME = 0.12f;

}  // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", interactable)("pressedScale", pressedScale)("dimWhenDisabled", dimWhenDisabled);
}

bool Control::IsInteractable() const {
    return interactable && UiGroup::AllowsUseOf(Owner());
}

float Control::PressDepth() const {
    // 0.03 seconds after the release, 0.09 of 0.12 remain, which gives 0.75.
    return IsPressed() ? 1 : std::max(static_cast<float>(risenAt - Time::RealNow()) / RISE_TIME, 0.0f);
}

void Control::OnPointerDown(const Pointer& pointer) {
    if (IsInteractable()) heldBy.push_back(pointer.id);
}

void Control::OnPointerUp(const Pointer& pointer) {
    // A pointer refused at its press was never recorded, so its release starts no fade.
    if (std::erase(heldBy, pointer.id) > 0) risenAt = Time::RealNow() + RISE_TIME;
}

void Control::OnPressTaken(const Pointer& pointer) {
    std::erase(heldBy, pointer.id);
}

void Control::OnClick(const Pointer&) {
    if (IsInteractable()) OnActivated();
}

}  // namespace Engine
