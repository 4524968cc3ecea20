#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"
#include "data/story/MissionTarget.h"

namespace XLQ::Gameplay {

/// What one stage counts: the star conditions and what the player did against them, lives, revivals and the loot
/// picked up. The stage root makes one when it wakes; it dies with the stage. Times are whole seconds.
class GameplayModel {
public:
    /// Stores the targets and copies each one's number to the count of its type; a later one of a type wins.
    void SetMissionTargets(std::vector<Story::MissionTarget> targets);
    const std::vector<Story::MissionTarget>& MissionTargets() const { return missionTargets; }
    /// The number of targets that are met: the stars.
    int SummaryMissionResult() const;

    int TargetTimeInSec() const { return targetTimeInSec; }
    int TimePassInsec() const { return timePassInsec; }
    void AddTimePass(int seconds) { timePassInsec += seconds; }
    int TargetLifeUse() const { return targetLifeUse; }
    int LifeUsed() const { return lifeUsed; }
    /// Each revival at a checkpoint uses a life, bought and watched ones too.
    void AddLifeUsed() { ++lifeUsed; }
    int TargetSoul() const { return targetSoul; }
    int CollectedSoul() const { return collectedSoul; }
    void AddCollectedSoul(int amount) { collectedSoul += amount; }
    int TargetToken() const { return targetToken; }
    int CollectedToken() const { return collectedToken; }
    void AddCollectedToken(int amount) { collectedToken += amount; }
    int TargetKills() const { return targetKills; }
    int Kills() const { return kills; }
    void SetKills(int value) { kills = value; }

    /// One stack for each kind and id, in the order first picked up. A gear stack of n stands for n pieces, each
    /// rolled on its own when granted.
    const std::vector<Data::AssetStruct>& LootItems() const { return lootItems; }
    /// Adds to the stack of the same kind and id, or starts one; false when there was nothing to add.
    bool AddLootedItem(const Data::AssetStruct& looted);

    int RegistedPlayerLife() const { return registedPlayerLife; }
    /// Also gives the player that many lives.
    void SetRegistedPlayerLife(int lives) { registedPlayerLife = playerAvailableLife = lives; }
    int PlayerAvailableLife() const { return playerAvailableLife; }

    /// The soul and token value of the level's collectibles, counted as they register.
    int RegistedMissionSoul() const { return registedMissionSoul; }
    int RegistedMissionToken() const { return registedMissionToken; }
    void AddRegistedMissionSoul(int value) { registedMissionSoul += value; }
    void AddRegistedMissionToken(int value) { registedMissionToken += value; }

    int DieCount() const { return dieCount; }
    void AddDie() { ++dieCount; }

    int VideoRevivelUsed() const { return videoRevivelUsed; }
    int PurchaseRevivalUsed() const { return purchaseRevivalUsed; }
    void AddVideoRevival() { ++videoRevivelUsed; }
    void AddPurchaseRevival() { ++purchaseRevivalUsed; }
    /// Revivals taken in this stage, by video and bought.
    int RevivalCount() const { return videoRevivelUsed + purchaseRevivalUsed; }

private:
    int targetTimeInSec = 0;
    int timePassInsec = 0;
    int targetLifeUse = 0;
    int lifeUsed = 0;
    int targetSoul = 0, collectedSoul = 0;
    int targetToken = 0, collectedToken = 0;
    int targetKills = 0, kills = 0;
    std::vector<Data::AssetStruct> lootItems;
    int registedPlayerLife = 0;
    int playerAvailableLife = 0;
    int registedMissionSoul = 0, registedMissionToken = 0;
    int videoRevivelUsed = 0, purchaseRevivalUsed = 0;
    int dieCount = 0;
    std::vector<Story::MissionTarget> missionTargets;
};

}  // namespace XLQ::Gameplay
