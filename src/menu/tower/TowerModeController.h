#pragma once

#include <map>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Engine {
class ScrollView;
class UiRect;
}  // namespace Engine

namespace XLQ::Entry::Tower {

class FloorInfo;
class FloorTower;
class ScrollTower;

/// The tower menu: a column of ten floors around the next one to clear, the box about the chosen floor, its play
/// button, and a fast clear that passes the next floor for a clear ticket (up to floor 10).
///
/// The only progress is the highest floor ever cleared; the next is the one above it. A cleared floor can be played
/// again for tower tickets: 3 on every tenth floor, 2 on the other fifth floors, 1 elsewhere. The window is rebuilt
/// on each opening after progress, and each opening ends with the next floor chosen.
class TowerModeController final : public Engine::Component {
public:
    /// How many floors the column shows at once.
    static constexpr int FLOOR_COUNT = 10;
    /// The column's lower offset while the ground shows beneath floor 1.
    static constexpr float BOTTOM_SCROLL_WITH_GROUND = 63.79f;
    /// Floors above this are not passed by a fast clear.
    static constexpr int MAX_FAST_CLEAR_FLOOR = 10;

    void Describe(Engine::Fields& fields) override;

    void SetActive(bool isActive);
    void OnActive();
    void SelectFloor(int floor);
    void GotoCurrentAvailableFloor();
    void PlaySelectedFloor();
    void OnFastClearFloorBtn();
    void ShowLeaderboard();
    bool IsNextAvailableFloor() const { return selectedFloor == currentAvailableFloor; }

    void OnAcceptReplayTower();
    void OnPlaySelectedLevel();
    void PassCurrentTower(bool useTicket);
    void ClaimFloorReward(int floor);

    int SelectedFloor() const { return selectedFloor; }
    int CurrentAvailableFloor() const { return currentAvailableFloor; }
    int MinVisualFloor() const { return minVisualFloor; }
    int MaxVisualFloor() const { return maxVisualFloor; }
    /// The button showing that floor, or none when the window does not hold it.
    FloorTower* FloorButton(int floor) const;
    ScrollTower& Scroll() const { return *scrollTower; }
    FloorInfo& Info() const { return *floorInfo; }

private:
    void OnCreated() override;
    void OnEnabled() override { OnActive(); }
    void ReUpdateTowerFloor();
    void ShowHighlight();
    void ShowSelectedFloorInfo();

    Engine::Template floorTowerTemplate;
    Engine::Ref<Engine::SceneObject> groundFloor;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::UiRect> scrollContentRect, highlight;
    float floorHeight = 364;
    Engine::Ref<FloorInfo> floorInfo;
    Engine::Ref<ScrollTower> scrollTower;
    std::map<int, Engine::Ref<FloorTower>> floorDictionary;
    /// The buttons in the order they were made; the window numbers them in this order.
    std::vector<Engine::Ref<FloorTower>> floorButtons;
    int selectedFloor = 1;
    int currentAvailableFloor = 0;
    int minVisualFloor = 1, maxVisualFloor = 11;
};

}  // namespace XLQ::Entry::Tower
