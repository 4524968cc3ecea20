/*
 * Drives one floor's button in the tower. InitFloor attaches it to its parent and controller,
 * SetUpFloorView gives it its number, and UpdateStatusView ticks it against the available floor.
 * The number has to be set before a status update or a press, since both use it.
 */
#include "menu/tower/FloorTower.h"

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/tower/TowerModeController.h"
#include "menu/tower/TowerWords.h"

namespace XLQ::Entry::Tower {

void FloorTower::Describe(Engine::Fields& fields) {
    fields.Required("rect", rect)("floorName", floorName)("tickClear", tickClear)("specialMark", specialMark)(
        "defaultScale", defaultScale);
    fields.Action("SelectedTower", this, &FloorTower::SelectedTower);
}

void FloorTower::InitFloor(TowerModeController& controller, Engine::SceneObject& parent) {
    towerController = controller;
    Owner().SetParent(parent);
    rect->SetAnchoredPosition({0, 0});
    GetTransform().SetLocalScale(defaultScale);
    // Each floor goes ahead of those placed earlier, so floors added in rising order end with the
    // highest first.
    SetAsFirstSibling();
}

void FloorTower::SetUpFloorView(int id, bool isSpecialFloor) {
    floorId = id;
    // The name, tick and special mark may be absent, so each is tested before use.
    if (floorName) floorName->SetText(fmt::format("{} {}", TowerWords::FLOOR_WORD, id));
    if (specialMark) specialMark->SetActive(isSpecialFloor);
}

void FloorTower::UpdateStatusView(int availableFloor) {
    // The available floor itself stays unticked: with 5 available, floor 4 is ticked and floor 5
    // is not.
    if (tickClear) tickClear->SetActive(floorId < availableFloor);
}

void FloorTower::SelectedTower() {
    if (towerController) towerController->SelectFloor(floorId);
    SoundManager::Instance().PlaySfxUI(SfxUI::Click);
}

void FloorTower::SetAsFirstSibling() {
    Owner().SetSiblingIndex(0);
}

bool FloorTower::IsTicked() const {
    return tickClear && tickClear->IsActiveSelf();
}

bool FloorTower::IsSpecial() const {
    return specialMark && specialMark->IsActiveSelf();
}

}  // namespace XLQ::Entry::Tower
