/*
 * Keeps track of the units in play and turns what happens to them and to level pieces into events,
 * model counts and HUD updates. A unit enters through AssignUnit and leaves through ReportUnitDie
 * or WithdrawUnit, which both remove it with ForgetUnit and then tell the remaining units. The two
 * team managers and the listener list must change together, as target searches read the teams and
 * broadcasts read the list. HUD updates are skipped when there is no data view, while the model is
 * still kept up to date.
 */
#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "engine/scene/Transform.h"
#include "hero/HeroComponentManager.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayModel.h"
#include "stage/hud/GameplayDataView.h"
#include "stage/pieces/SegmentItem.h"

namespace XLQ::Gameplay {
namespace {

/// Squared distance in units: an enemy farther than 20 units from the hero sleeps.
constexpr float NEAR_PLAYER_RANGE = 400;

}  // namespace

void GameplayController::AssignUnit(Combat::IComponentManager& unit) {
    (unit.IsAlly() ? allyTeammanager : opponentTeamManager).AddTeamUnit(unit);
    // Told before the unit joins the list, so the units already there hear of the newcomer and it
    // gets no call about itself.
    BroadCastUnitTargetable(unit);
    onUnitTargetableChanged.emplace_back(unit);
}

// The unit leaves its team and the list before anyone is told, so a listener that looks for a new
// target at once is not handed the dead one.
void GameplayController::ReportUnitDie(Combat::IComponentManager& unit) {
    const Unit dead(unit);
    ForgetUnit(dead);

    // The flag means a win for the player: a fallen opponent hero raises true, a fallen ally
    // false.
    if (unit.CharacterType() == Combat::CharacterType::Hero && GameplayManager::GameMode() == GameMode::PVP)
        onGameOver.Raise(!unit.IsAlly(), 0);
    BroadCastUnitTargetable(unit);
    // Allied deaths raise onUnitDead too, but do not count as kills.
    if (!unit.IsAlly()) {
        Model().SetKills(Model().Kills() + 1);
        if (dataView) dataView->UpdateKillsView(Model().Kills(), Model().TargetKills());
    }
    // Raised last, so handlers find the kill count already updated.
    onUnitDead.Raise(dead);
}

// Takes a unit out of play without a death: no kill is counted, and neither onUnitDead nor
// onGameOver is raised.
void GameplayController::WithdrawUnit(Combat::IComponentManager& unit) {
    ForgetUnit(Unit(unit));
    BroadCastUnitTargetable(unit);
}

// The unit must be on the same side as when it was assigned, because IsAlly picks the team it is
// removed from.
void GameplayController::ForgetUnit(const Unit& unit) {
    // Searches from the back and erases one entry, the latest, so a unit listed twice stays listed
    // once. A reverse iterator's base lies one place past its element, hence the step: for a match
    // at index 2 of 3, base() alone would be the end, and after std::next it is index 2.
    if (const auto found = std::ranges::find(onUnitTargetableChanged | std::views::reverse, unit);
        found != onUnitTargetableChanged.rend())
        onUnitTargetableChanged.erase(std::next(found).base());
    (unit->IsAlly() ? allyTeammanager : opponentTeamManager).RemoveTeamUnit(unit);
}

void GameplayController::BroadCastUnitTargetable(Combat::IComponentManager& unit) {
    // Over a copy, since a unit may register or die while it is told.
    const auto listeners = onUnitTargetableChanged;
    // The copy keeps entries that were forgotten during the loop, so a unit withdrawn midway can
    // still be told. Empty references are skipped.
    for (const Unit& listener : listeners)
        if (listener) listener->OnUnitTargetableChanged(unit);
}

// The side is relative to the finder. An ally looking for opponents compares true with true and
// gets the opponent team; an opponent looking for its own side compares false with false and gets
// that team too. The two mixed cases give the allies.
TeamManager& GameplayController::TeamOf(Combat::IComponentManager& finder, bool isFindOpponent) {
    return finder.IsAlly() == isFindOpponent ? opponentTeamManager : allyTeammanager;
}

GameplayController::Unit GameplayController::FindNearestCharacterUnit(Combat::IComponentManager& finder,
                                                                      bool isFindOpponent) {
    return TeamOf(finder, isFindOpponent).FindNearestUnit(finder);
}

std::vector<GameplayController::Unit> GameplayController::FindCharacterUnitsInRanged(Combat::IComponentManager& finder,
                                                                                     float range, bool isFindOpponent) {
    return TeamOf(finder, isFindOpponent).FindCharacterUnitsInRanged(finder, range);
}

// Compares squared lengths, which saves a square root. An offset of (12, 16) gives 144 + 256 =
// 400, which is not below the limit, so exactly 20 units away is no longer near. Without a hero
// nothing is near.
bool GameplayController::IsNearByPlayer(Engine::Vec2 position) {
    if (!hero) return false;
    const Engine::Vec2 offset = position - hero->Transform().Position();
    return glm::dot(offset, offset) < NEAR_PLAYER_RANGE;
}

// Takes kills back off the total that ReportUnitDie raises; the caller must not pass more than
// were counted.
void GameplayController::RevertKills(int revertCount) {
    Model().SetKills(Model().Kills() - revertCount);
    if (dataView) dataView->UpdateKillsView(Model().Kills(), Model().TargetKills());
}

void GameplayController::ClearTower() {
    onGameOver.Raise(true, 0);
}

void GameplayController::InvokeClimbBlockHit(Combat::IImpactableObject& hitPlayer, Engine::Transform& climbStartPoint,
                                             Engine::Transform& climbMidPoint, Engine::Transform& climbEndPoint) {
    onPlayerHitClimbBlock.Raise(hitPlayer, climbStartPoint, climbMidPoint, climbEndPoint);
}

void GameplayController::RegisterASegmentItem(Segment::SegmentItem& item) {
    registerSegmentItem.Raise(item);
}

void GameplayController::OnImpactSegmentItem(Segment::SegmentItem& item) {
    onImpactSegmentItem.Raise(item);
}

// Adds up the values of the mission pieces rather than their number, so one soul worth 3 adds 3.
// Other kinds are passed over here.
void GameplayController::OnRegisterSegmentItem(Segment::SegmentItem& item) {
    using enum Segment::SegmentObjectType;
    if (item.Type() == MissionSoul) Model().AddRegistedMissionSoul(item.Value());
    if (item.Type() == MissionToken) Model().AddRegistedMissionToken(item.Value());
}

void GameplayController::OnSegmentItemCollected(Segment::SegmentItem& item) {
    using enum Segment::SegmentObjectType;
    switch (item.Type()) {
        case None:
        case Trap:
        case Enemy:
        case CheckPoint:
            // These kinds are accepted but change no count.
            break;
        case MissionSoul:
            Model().AddCollectedSoul(item.Value());
            if (dataView) dataView->UpdateMissionSoulView(Model().CollectedSoul(), Model().TargetSoul());
            break;
        case MissionToken:
            Model().AddCollectedToken(item.Value());
            if (dataView) dataView->UpdateMissionTokenView(Model().CollectedToken(), Model().TargetToken());
            break;
        case LootItem:
            // The HUD test stands last so that the item reaches the model even without a view. The
            // view is refreshed only if AddLootedItem returns true.
            if (const auto loot = item.GetLootItem(); loot && Model().AddLootedItem(*loot) && dataView)
                dataView->UpdateLootItemsView(Model().LootItems());
            break;
        default:
            // A new kind of piece needs a case above, even if collecting it has no effect.
            throw std::out_of_range("Unknown kind of level piece");
    }
}

}  // namespace XLQ::Gameplay
