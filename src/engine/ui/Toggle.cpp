/*
 * Keeps a toggle's state, its two looks and its group in step: a toggle that goes on first
 * switches off the rival that Rival finds.
 */
#include "engine/ui/Toggle.h"

#include "engine/content/Fields.h"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", isOn)("onLook", onLook)("offLook", offLook)("onChanged", onChanged);
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    // Looked up before the change, since afterwards the rival is already off. Both toggles are
    // switched before either event, so listeners see a settled group.
    const auto rival = value ? Rival() : nullptr;
    SetOnSilently(value);
    if (rival) rival->onChanged.Raise(false);
    onChanged.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    if (const auto rival = value ? Rival() : nullptr) rival->Show(false);
    Show(value);
}

void Toggle::OnActivated() {
    SetOn(!isOn || Owner().GetComponentInParent<ToggleGroup>());
}

Ref<Toggle> Toggle::Rival() const {
    const auto group = Owner().GetComponentInParent<ToggleGroup>();
    if (!group) return nullptr;
    // Comparing groups leaves out toggles that belong to another group nested below this one.
    for (const auto& other : group->Owner().GetComponentsInChildren<Toggle>(true))
        if (other.Get() != this && other->isOn && other->Owner().GetComponentInParent<ToggleGroup>() == group)
            return other;
    return nullptr;
}

void Toggle::Show(bool value) {
    isOn = value;
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}

}  // namespace Engine
