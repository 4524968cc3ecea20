#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace XLQ::Combat {
class CharacterComponenManager;
}

namespace XLQ::LevelDesign {

/// Makes the fighter on its object the stage's boss, as a chapter boss is by itself: its bar comes down with
/// `bossName` and `bossAvatar` when the hero crosses the boss point, and its fall opens the boss gates. A level puts
/// it on the mini-boss that keeps its exit.
class StageBoss final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& BossName() const { return bossName; }
    const Engine::Sprite& BossAvatar() const { return bossAvatar; }

private:
    void OnStarted() override;
    void OnBossDead(Combat::CharacterComponenManager& boss);

    std::string bossName;
    Engine::Sprite bossAvatar;
};

}  // namespace XLQ::LevelDesign
