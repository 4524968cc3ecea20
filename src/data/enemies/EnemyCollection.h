#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/enemies/CharacterStatConfig.h"

/// Every kind of enemy under `content/config/CharacterStatConfig/`, by tier.
class EnemyCollection {
public:
    using Record = std::shared_ptr<const CharacterStatConfig>;

    /// Reads the records. Two with one id are a content error.
    void Init();

    const std::vector<Record>& Enemies() const { return enemies; }
    /// One kind of that tier, drawn evenly, flying or not. A tier without any logs an error and gives 0.
    int GetEnemyIdByTier(int tier, bool isContainFlyOne = true) const;
    bool IsFlyEnemy(int enemyId) const { return flyEnemyDict.contains(enemyId); }

private:
    std::vector<Record> enemies;
    std::map<int, std::vector<Record>> enemyTierDict;
    std::map<int, Record> flyEnemyDict;
};
