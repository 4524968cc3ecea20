/*
 * Puts the shared gameplay config into test-scene mode and gives it the attribute set of the
 * currently selected hero, both as soon as the component is created.
 */
#include "enemies/dev/SavedLoadout.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"

namespace XLQ::Enemies::Dev {

void SavedLoadout::OnCreated() {
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    auto& data = Data::DataManager::Instance();
    config.SetGameMode(GameMode::TestScene);
    config.SetPlayerHeroAttributeSet(data.GetPlayerHeroAttributeSet(data.HeroDataManager().GetSelectedHeroId()));
}

}  // namespace XLQ::Enemies::Dev
