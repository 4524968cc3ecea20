/*
 * Keeps an index within a list of texts, and builds the rows of the drop-down anew each time it
 * opens. Open makes the rows before it places the list, as the list's height and the row to reveal
 * depend on them.
 */
#include "engine/ui/ChoiceList.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiText.h"

namespace Engine {

void ChoiceList::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("options", options)("value", value)("maxListHeight", maxListHeight)("onChanged", onChanged);
    fields.Required("label", label).Required("popup", popup).Required("list", list).Required("row", row);
    fields.Action("Close", this, &ChoiceList::Close);
}

void ChoiceList::SetOptions(std::vector<std::string> texts) {
    Close();
    options = std::move(texts);
    // Fits the old index to the new options without an event: value 4 becomes 2 when three are
    // left.
    SetValueSilently(value);
}

void ChoiceList::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    if (value != before) onChanged.Raise(value);
}

void ChoiceList::SetValueSilently(int index) {
    // The lower bound is applied last, so an empty list gives 0 rather than -1. std::clamp would
    // not allow an upper bound below the lower one.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    label->SetText(options.empty() ? "" : options[value]);
}

void ChoiceList::Open() {
    if (options.empty()) return;
    const auto below = Owner().GetComponentInParent<Canvas>();
    const auto above = popup->GetComponent<Canvas>();
    above->SetSortingLayer(below->GetSortingLayer());
    above->SetOrder(below->Order() + 1);
    popup->SetActive(true);
    MakeRows();
    PlaceList();
}

void ChoiceList::Close() {
    popup->SetActive(false);
}

void ChoiceList::MakeRows() {
    SceneObject& rows = list->Content()->Owner();
    while (rows.ChildCount() > 0) rows.Child(0).DestroyNow();
    for (int index = 0; index < std::ssize(options); ++index) {
        const auto made = row.Instantiate(rows);
        made->SetName(options[index]);
        made->GetComponentInChildren<UiText>()->SetText(options[index]);
        made->Find("Chosen")->SetActive(index == value);
        made->GetComponent<Button>()->onClick.Add(this, [this, index] {
            // Closes first, so that listeners of onChanged find the popup already shut.
            Close();
            SetValue(index);
        });
    }
}

void ChoiceList::PlaceList() {
    const auto own = GetComponent<UiRect>();
    const auto frame = list->GetComponent<UiRect>();
    // This pass settles the content's height and the control's bounds, which are read next. The
    // second one applies the new frame before Reveal uses it.
    own->LayOut();
    const float height = std::min(list->Content()->Size().y, maxListHeight);
    // With the bottom at 50 and a height of 200 the edge is 1: the list's bottom then sits on the
    // control's top.
    const float edge = own->Bounds().min.y < height ? 1 : 0;  // Upward when there is no room below.
    frame->SetOwnSize({0, height});
    frame->SetAnchors({0, edge}, {1, edge});
    frame->SetPivot({0.5f, 1 - edge});
    own->LayOut();
    list->Reveal(*list->Content()->Owner().Child(value).GetComponent<UiRect>());
}

}  // namespace Engine
