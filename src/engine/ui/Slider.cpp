/*
 * Turns a pointer position into a number and the number into anchors. Drags and range changes go
 * through SetValue, which leaves rounding, clamping and display to SetValueSilently and then
 * raises the event if the stored value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"

namespace Engine {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value)("min", min)("max", max)("wholeNumbers", wholeNumbers);
    fields("fill", fill)("handle", handle)("onChanged", onChanged);
    fields.Check(min <= max, "max", "must not be below min");
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    if (value != before) onChanged.Raise(value);
}

void Slider::SetValueSilently(float wanted) {
    // NaN has to be caught first, because clamp would let it through. Rounding comes before
    // clamping, so the range wins over whole numbers.
    value = std::isnan(wanted) ? min : std::clamp(wholeNumbers ? std::round(wanted) : wanted, min, max);
    const float share = max > min ? (value - min) / (max - min) : 0;
    if (fill) fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = std::max(newMin, newMax);
    SetValue(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    const auto marker = handle ? handle : fill;
    const SceneObject& track = marker ? *marker->Owner().Parent() : Owner();
    // The marker's margins shorten the track: from 0 to 200 with margins of 10, the run is 10 to
    // 190, and a pointer at 100 gives a share of 0.5.
    const Rect run = (marker ? marker->Margin() : Insets{}).Shrink(UiRect::AreaOf(track));
    if (IsInteractable() && run.Size().x > 0)
        SetValue(Lerp(min, max, (pointer.PositionIn(track).x - run.min.x) / run.Size().x));
}

}  // namespace Engine
