#pragma once

#include <string>

#include "enemies/unit/EnemyComponentManager.h"
#include "engine/render/Sprite.h"

namespace XLQ::Enemies {

/// The hub of a chapter boss: an enemy that, once started, hands itself to the stage as the chapter's boss, whose
/// bar shows its name and portrait when the hero reaches the boss's ground, and whose fall tells the whole stage
/// (the exit opens on it).
class BossComponentManager final : public EnemyComponentManager {
public:
    void Describe(Engine::Fields& fields) override;

    /// The unit's start, then the stage learns of its boss.
    void OnStarted() override;
    /// The enemy's death, then `ChapterBossDieEvent` on the bus: once a life.
    void OnRunOutOfHeal() override;

    const std::string& BossName() const { return bossName; }
    const Engine::Sprite& BossAvatar() const { return bossAvatar; }

private:
    std::string bossName;
    Engine::Sprite bossAvatar;
};

}  // namespace XLQ::Enemies
