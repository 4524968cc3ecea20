#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
}

namespace XLQ::Gameplay {

class GameplayModel;
class HealthView;
class KillView;
class LifeView;
class LootItemsView;
class SoulView;
class TimeView;
class TokenView;

/// The player's dashboard in a stage: portrait, health, lives, time, the story stage's mission lines and the loot so
/// far. It only shows what the stage pushes into it; each part it lacks is skipped.
class GameplayDataView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// A story stage's start: the time, and a line for each of its mission targets.
    void UpdateViewOnStart(const GameplayModel& data);
    void UpdateGameTimer(int timePassInSec);
    void UpdatePlayerLifeView(int lifeLeft);
    void UpdatePlayerHealthView(float currentHealth, float maxHealth);
    void UpdateKillsView(int kills, int targetKills);
    void UpdateMissionSoulView(int collectedSoul, int targetSoul);
    void UpdateMissionTokenView(int collectedToken, int targetToken);
    void UpdateLootItemsView(const std::vector<Data::AssetStruct>& lootItems);
    void UpdateAvatar(Engine::Sprite sprite);
    /// Hidden by the end of a stage, for good.
    void EnableView(bool isEnable);

private:
    Engine::Ref<Engine::UiImage> imgAvatar;
    Engine::Ref<TimeView> timeView;
    Engine::Ref<LifeView> lifeView;
    Engine::Ref<HealthView> healthView;
    Engine::Ref<SoulView> soulView;
    Engine::Ref<TokenView> tokenView;
    Engine::Ref<KillView> killView;
    Engine::Ref<LootItemsView> lootItemsView;
};

}  // namespace XLQ::Gameplay
