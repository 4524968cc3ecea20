#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {

/// The base of buttons, toggles and the like. All that is drawn on and below its object sinks and darkens while
/// it is pressed and takes its disabled look while it cannot be used; the Transform is left to the game.
class Control : public Component, public PointerHandler {
public:
    /// `interactable`, `pressedScale`, `dimWhenDisabled`.
    void Describe(Fields& fields) override;

    /// Its own switch and those of the groups above it are all on.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    /// At least one pointer holds it.
    bool IsPressed() const { return !heldBy.empty(); }

    bool LooksDisabled() const { return dimWhenDisabled && !IsInteractable(); }
    /// 1 while pressed, then falling to 0 in real time, so that the briefest tap shows.
    float PressDepth() const;
    float PressedScale() const { return pressedScale; }

protected:
    explicit Control(float pressedScale) : pressedScale(pressedScale) {}

    /// A click while it can be used.
    virtual void OnActivated() {}

    void OnPointerDown(const Pointer& pointer) override;

private:
    void OnPointerUp(const Pointer& pointer) override;
    void OnPressTaken(const Pointer& pointer) override;
    void OnClick(const Pointer& pointer) override;

    bool interactable = true;
    bool dimWhenDisabled = true;  ///< Off for one that only shows a value.
    float pressedScale;
    std::vector<int> heldBy;
    double risenAt = 0;  ///< The real time at which the last press has faded.
};

}  // namespace Engine
