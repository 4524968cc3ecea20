/*
 * Keeps the stage's star conditions and scores them on request. SetMissionTargets copies the
 * numbers of the targets into one field per type, and SummaryMissionResult walks the same list to
 * compare those fields with the running counts. Nothing is cached, so the result follows whatever
 * the counts are at the moment of the call. AddLootedItem stands apart from this and merges
 * pickups into stacks.
 */
#include "stage/GameplayModel.h"

#include <stdexcept>

namespace XLQ::Gameplay {

using Story::TargetType;

void GameplayModel::SetMissionTargets(std::vector<Story::MissionTarget> targets) {
    missionTargets = std::move(targets);
    for (const auto& target : missionTargets) {
        switch (target.Type()) {
            case TargetType::None:
                break;
            case TargetType::Time:
                // A time target also restarts the elapsed seconds; a list without one leaves them
                // as they are.
                targetTimeInSec = target.Target(), timePassInsec = 0;
                break;
            case TargetType::Kills:
                targetKills = target.Target();
                break;
            case TargetType::Soul:
                targetSoul = target.Target();
                break;
            case TargetType::Token:
                targetToken = target.Target();
                break;
            case TargetType::LifeUsed:
                targetLifeUse = target.Target();
                break;
            default:
                throw std::out_of_range("unknown mission target type");
        }
    }
}

int GameplayModel::SummaryMissionResult() const {
    int met = 0;
    for (const auto& target : missionTargets) {
        switch (target.Type()) {
            case TargetType::None:
                break;
            case TargetType::Time:
                // The comparison adds 0 or 1. Time and lives used are upper limits, the other
                // types lower ones, and hitting the number exactly counts: a 60 s target is met at
                // 60 and missed at 61.
                met += targetTimeInSec >= timePassInsec;
                break;
            case TargetType::Kills:
                met += kills >= targetKills;
                break;
            case TargetType::Soul:
                met += collectedSoul >= targetSoul;
                break;
            case TargetType::Token:
                met += collectedToken >= targetToken;
                break;
            case TargetType::LifeUsed:
                met += targetLifeUse >= lifeUsed;
                break;
            default:
                throw std::out_of_range("unknown mission target type");
        }
    }
    return met;
}

bool GameplayModel::AddLootedItem(const Data::AssetStruct& looted) {
    for (auto& stack : lootItems) {
        if (stack.AssetType() == looted.AssetType() && stack.AssetId() == looted.AssetId()) {
            // The sum is formed in 64 bits, so two large int amounts do not overflow while they
            // are added.
            stack = stack.WithValue(std::int64_t{stack.Value()} + looted.Value());
            return true;
        }
    }
    // Starting a stack takes a positive amount: a first pickup of 0 leaves the list unchanged.
    if (looted.Value() <= 0) return false;
    lootItems.push_back(looted);
    return true;
}

}  // namespace XLQ::Gameplay
