#pragma once

#include <string>
#include <vector>

#include "data/stats/Stats.h"

/// The stats of one kind of enemy, and how they grow with its level. Every unit of the kind shares the record.
class CharacterStatConfig {
public:
    void Describe(Engine::Fields& fields);

    /// Also the index of its template in the stage's enemy list.
    int Id() const { return id; }
    const std::string& Name() const { return name; }
    /// 1 to 3 are regular enemies of rising strength, 4 is a mini-boss and 5 a chapter boss.
    int Tier() const { return tier; }
    bool IsFlyOne() const { return isFlyOne; }

    XLQ::Combat::Stats GetStatsOnLevel(int level) const;

    /// The level rounded up to the end of its tier of five.
    static int GetMaxPropertyLevelAtLevel(int currentLevel);
    /// Every property at level 1: the neutral loadout of a borrowed hero.
    static std::vector<BaseStatPropertyLevel> GetDefaultBaseStatPropertyLevels();

private:
    int id = 0;
    std::string name;
    int tier = 1;
    bool isFlyOne = false;
    XLQ::Combat::Stats baseStats;
    XLQ::Combat::Stats statLevelUp;
    float raisePropStatMul = 1.02f;
};
