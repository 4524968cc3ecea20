#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/config/GameMode.h"
#include "data/stats/HeroAttributeSet.h"

namespace Engine {
class Fields;
}

namespace XLQ::Combat::Tower {
class TowerLevelConfig;
}

/// What the next stage plays. The menus fill it before they load the stage scene; it is never saved.
class GameplayConfig {
public:
    void Describe(Engine::Fields& fields);

    ::GameMode GameMode() const { return gameMode; }
    void SetGameMode(::GameMode mode) { gameMode = mode; }

    const XLQ::HeroAttributeSet& PlayerHeroAttributeSet() const { return playerHeroAttributeSet; }
    void SetPlayerHeroAttributeSet(XLQ::HeroAttributeSet set) { playerHeroAttributeSet = std::move(set); }

    const std::string& OppentName() const { return oppentName; }
    void SetOppentName(std::string name) { oppentName = std::move(name); }
    const XLQ::HeroAttributeSet& OpponentHeroAttributeSet() const { return opponentHeroAttributeSet; }
    void SetOpponentHeroAttributeSet(XLQ::HeroAttributeSet set) { opponentHeroAttributeSet = std::move(set); }

    // Chapters, stages and floors count from 1.
    int ChapterId() const { return chapterId; }
    void SetChapterId(int id) { chapterId = id; }
    int MissionId() const { return missionId; }
    void SetMissionId(int id) { missionId = id; }
    int TowerLevel() const { return towerLevel; }
    void SetTowerLevel(int level) { towerLevel = level; }

    /// Where the stored floor designs are, below `config/`; the floor's number follows.
    static constexpr std::string_view TOWER_CONFIG_PATH = "TowerConfig/FloorConfig/Tower";
    /// The design of floor `TowerLevel`: the stored one, or else a generated one. Either is kept for the rest of the
    /// run, so a floor played again meets the same waves.
    std::shared_ptr<const XLQ::Combat::Tower::TowerLevelConfig> GetTowerLevelConfig() const;

    /// The level scene of the mode. Throws `std::invalid_argument` when no mode is set.
    std::string GetLevel() const;

    /// Step to the next or the previous stage, staying within the chapter, and tell whether it may be played.
    bool NextLevelInChapter();
    bool LastLevelInChapter();

    /// Completes both loadouts before an arena match.
    void ValidatePVPInput();
    /// Gives a loadout that has no property levels at all a high level in each.
    static void ValidateHeroAttributeSet(XLQ::HeroAttributeSet& set);

private:
    bool IsMissionAvailable() const;

    ::GameMode gameMode = ::GameMode::Story;
    XLQ::HeroAttributeSet playerHeroAttributeSet;
    std::string oppentName;
    XLQ::HeroAttributeSet opponentHeroAttributeSet;
    int chapterId = 1;
    int missionId = 1;
    int towerLevel = 1;
};
