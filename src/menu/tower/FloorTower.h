#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Tower {

class TowerModeController;

/// One storey of the tower menu's column: a floor's button, with its number, a tick once it is cleared and a mark on
/// every fifth floor. The menu keeps ten of them and renumbers them as its window slides.
class FloorTower final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Puts the button under the column's content, at its place zero, first in order.
    void InitFloor(TowerModeController& controller, Engine::SceneObject& parent);
    void SetUpFloorView(int floorId, bool isSpecialFloor);
    /// Ticked when the floor lies below the next one to clear.
    void UpdateStatusView(int availableFloor);
    /// The button's press: the menu shows this floor.
    void SelectedTower();
    void SetAsFirstSibling();

    int FloorId() const { return floorId; }
    bool IsTicked() const;
    bool IsSpecial() const;

private:
    Engine::Ref<Engine::UiRect> rect;
    Engine::Ref<Engine::UiText> floorName;
    Engine::Ref<Engine::SceneObject> tickClear, specialMark;
    int floorId = 0;
    Engine::Vec2 defaultScale{1};
    Engine::Ref<TowerModeController> towerController;
};

}  // namespace XLQ::Entry::Tower
