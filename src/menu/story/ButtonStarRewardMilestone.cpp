/*
 * Shows one star milestone in one of three states and reports its clicks by index. The two marks
 * are never shown together: each setter writes both, so the states can follow one another in any
 * order. `InitListener` must be called before a click reaches the given listener.
 */
#include "menu/story/ButtonStarRewardMilestone.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Story {

void ButtonStarRewardMilestone::Describe(Engine::Fields& fields) {
    fields.Required("txtMilestone", txtMilestone)
        .Required("tickClaimed", tickClaimed)
        .Required("availableMark", availableMark);
}

void ButtonStarRewardMilestone::ShowStarMilestone(int starMilestone) {
    txtMilestone->SetText(std::to_string(starMilestone));
}

void ButtonStarRewardMilestone::SetAsNotAvailable() {
    tickClaimed->SetActive(false);
    availableMark->SetActive(false);
}

void ButtonStarRewardMilestone::SetAsClaimed() {
    tickClaimed->SetActive(true);
    availableMark->SetActive(false);
}

void ButtonStarRewardMilestone::SetAsAvailable() {
    tickClaimed->SetActive(false);
    availableMark->SetActive(true);
}

void ButtonStarRewardMilestone::InitListener(std::function<void(int)> listener) {
    const auto button = GetComponent<Engine::Button>();
    if (!button) throw std::logic_error("A star milestone needs a Button beside it");
    // Old listeners go first, so calling this again does not make one click report twice.
    button->onClick.Clear();
    // The place is read at the click and shifted by one: the sibling at place 1 reports 0.
    button->onClick.Add(this, [this, listener = std::move(listener)] { listener(Owner().SiblingIndex() - 1); });
}

}  // namespace XLQ::Entry::Story
