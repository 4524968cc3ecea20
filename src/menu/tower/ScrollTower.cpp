/*
 * Keeps the tower column's view on the next floor to clear. Setting that floor and pressing the
 * go-to button both lead to GotoCurrentFloor, which moves the bar by a tween or at once and then
 * has the controller select the floor. OnFrame repeats an immediate scroll one time and, while
 * isChecking is set, compares the view's place with its target to show or hide the go-to button.
 * The controller must have set its window first, because targets are counted from its
 * MinVisualFloor.
 */
#include "menu/tower/ScrollTower.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/tower/TowerModeController.h"
#include "menu/tower/TowerWords.h"

namespace XLQ::Entry::Tower {

void ScrollTower::Describe(Engine::Fields& fields) {
    // The button, the arrow and the text are optional, so their uses test for null; the controller
    // and the scroll view are used untested.
    fields.Required("towerController", towerController)
        .Required("scrollRect", scrollRect)("btnGotoFloor", btnGotoFloor)("arrow", arrow)("txtAvailableFloor",
                                                                                          txtAvailableFloor);
    fields.Action("OnGotoFloorClicked", this, &ScrollTower::OnGotoFloorClicked);
}

void ScrollTower::InitTower(int count) {
    numberOfFloor = count;
    // With ten floors the button appears beyond 0.3 of the bar, and one floor counts as 0.1. The
    // count must not be zero.
    rangeToActiveBtn = 3.0f / static_cast<float>(count);
    valueOfAFloor = 1.0f / static_cast<float>(count);
}

void ScrollTower::SetAvailableFloor(int value) {
    availableFloor = value;
    if (txtAvailableFloor) txtAvailableFloor->SetText(fmt::format("{} {}", TowerWords::FLOOR_WORD, value));
    CheckGotoButton();
    GotoCurrentFloor(false);
}

float ScrollTower::AvailableFloorBarValue() const {
    const int inWindow = availableFloor - towerController->MinVisualFloor() + 1;
    // The column stacks its floors from the bottom, a cell each, with a cell to spare on top: the bar value that puts
    // the floor's middle in the middle of the view.
    const auto& content = *scrollRect->Content();
    const float contentHeight = content.Size().y;
    const float viewHeight = Engine::UiRect::AreaOf(*content.Owner().Parent()).Size().y;
    // A column that fits into its view leaves nothing to scroll, and equal heights would make the
    // last division one by zero.
    if (contentHeight <= viewHeight || numberOfFloor <= 0) return valueOfAFloor * static_cast<float>(inWindow);
    // Ten floors in a column of 4004 give cells of 364. The fifth floor's middle is then at 1638,
    // and a view of 1000 gives (1638 - 500) / 3004, about 0.38.
    const float cell = contentHeight / static_cast<float>(numberOfFloor + 1);
    const float middle = (static_cast<float>(inWindow) - 0.5f) * cell;
    return (middle - viewHeight / 2) / (contentHeight - viewHeight);
}

float ScrollTower::RangeBarValue() const {
    return AvailableFloorBarValue() - BarValue();
}

float ScrollTower::BarValue() const {
    return 1 - scrollRect->Progress().y;
}

void ScrollTower::SetBarValue(float value) {
    scrollRect->SetProgress({scrollRect->Progress().x, 1 - std::clamp(value, 0.0f, 1.0f)});
}

void ScrollTower::GotoCurrentFloor(bool isImmediately) {
    if (btnGotoFloor) btnGotoFloor->SetActive(false);
    // Checking stays off until the scroll has ended, or the button would come back while the view
    // is still far from the floor.
    isChecking = false;
    scrollTweener.Kill();
    isScrollPending = false;
    scrollRect->StopMovement();
    const float target = std::clamp(AvailableFloorBarValue(), 0.0f, 1.0f);
    if (isImmediately) {
        SetBarValue(target);
        isScrollPending = true;
        isChecking = true;
    } else {
        scrollTweener = Engine::Tween::Value(*this, BarValue(), target, SCROLL_TIME, [this](float value) {
                            SetBarValue(value);
                        }).OnComplete([this] { isChecking = true; });
    }
    towerController->SelectFloor(towerController->CurrentAvailableFloor());
}

void ScrollTower::SetBottomAnchor(float bottomAnchor) {
    const auto view = scrollRect->Owner().GetComponent<Engine::UiRect>();
    if (!view) return;
    auto margin = view->Margin();
    margin.bottom = bottomAnchor;
    view->SetMargin(margin);
}

void ScrollTower::OnFrame(float) {
    if (std::exchange(isScrollPending, false)) SetBarValue(AvailableFloorBarValue());
    if (isChecking) CheckGotoButton();
}

void ScrollTower::CheckGotoButton() {
    if (!btnGotoFloor) return;
    const float range = RangeBarValue();
    if (std::abs(range) > rangeToActiveBtn) {
        btnGotoFloor->SetActive(true);
        // Up when the next floor lies above the view, down when below it.
        if (arrow) arrow->GetTransform().SetLocalRotation(range > rangeToActiveBtn ? 0.0f : 180.0f);
    } else {
        btnGotoFloor->SetActive(false);
    }
}

bool ScrollTower::IsGotoFloorShown() const {
    return btnGotoFloor && btnGotoFloor->IsActiveSelf();
}

float ScrollTower::ArrowAngle() const {
    return arrow ? arrow->GetTransform().LocalRotation() : 0;
}

}  // namespace XLQ::Entry::Tower
