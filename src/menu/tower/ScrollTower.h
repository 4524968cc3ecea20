#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace Engine {
class ScrollView;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Tower {

class TowerModeController;

/// The scrolled column of the tower menu. Its bar value runs from 0 at the bottom of the column to 1 at its top, and
/// each of the window's floors takes a tenth of it. When the view has wandered more than three floors from the next
/// floor to clear, a button shows the way back, its arrow up or down.
class ScrollTower final : public Engine::Component {
public:
    /// Seconds that the scroll back to the next floor takes.
    static constexpr float SCROLL_TIME = 0.3f;

    void Describe(Engine::Fields& fields) override;

    /// The next floor to clear; also scrolls there and selects it.
    void SetAvailableFloor(int value);
    int AvailableFloor() const { return availableFloor; }
    /// Scrolls to the next floor, at once or over `SCROLL_TIME`, and selects it.
    void GotoCurrentFloor(bool isImmediately);
    /// The go-to button's press.
    void OnGotoFloorClicked() { GotoCurrentFloor(false); }
    /// How far the view lies below the next floor, in bar value; negative when above it.
    float RangeBarValue() const;
    /// Where the bar stands with the next floor in the middle of the view; it may lie outside 0..1 near the ends.
    /// The column holds only the window's floors, so the place is counted from the window's lowest floor.
    float AvailableFloorBarValue() const;
    void SetBottomAnchor(float bottomAnchor);
    void InitTower(int numberOfFloor);

    float BarValue() const;
    void SetBarValue(float value);
    bool IsGotoFloorShown() const;
    float ArrowAngle() const;
    float RangeToActiveBtn() const { return rangeToActiveBtn; }
    float ValueOfAFloor() const { return valueOfAFloor; }

private:
    void OnFrame(float dt) override;
    /// Shows or hides the go-to button by how far the view has wandered.
    void CheckGotoButton();

    Engine::Tween scrollTweener;
    Engine::Ref<TowerModeController> towerController;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::SceneObject> btnGotoFloor;
    Engine::Ref<Engine::UiRect> arrow;
    Engine::Ref<Engine::UiText> txtAvailableFloor;
    int availableFloor = 1;
    int numberOfFloor = 0;
    float rangeToActiveBtn = 0;
    float valueOfAFloor = 0;
    bool isChecking = false;
    /// An immediate scroll is made again on the next frame, once the column has been laid out.
    bool isScrollPending = false;
};

}  // namespace XLQ::Entry::Tower
