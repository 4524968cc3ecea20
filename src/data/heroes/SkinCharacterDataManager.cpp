/*
 * Puts costume changes into the record, saving after each explicit unlock, and fills in the
 * catalogue's default costumes when the record is completed.
 */
#include "data/heroes/SkinCharacterDataManager.h"

#include "core/config/ConfigAssetRegistry.h"
#include "data/heroes/HeroId.h"
#include "data/heroes/SkinCharacterCollection.h"

namespace XLQ::Data {

void SkinCharacterDataManager::UnlockCostume(int heroId, int costumeId) {
    record.UnlockCostume(heroId, costumeId);
    SaveData();
}

bool SkinCharacterDataManager::ValidateSkinData() {
    const auto& catalogue = *ConfigAssetRegistry::CostumeCharacterCollection();
    bool isChanged = false;
    for (const int heroId : ALL_HERO_IDS) {
        for (const auto& costume : catalogue.GetHeroCostumeCollection(heroId)) {
            if (!costume.IsDefaultCostume() || IsCostumeUnlocked(heroId, costume.CostumeId())) continue;
            // Goes straight to the record, not through this class's own UnlockCostume, so that no
            // save runs per costume; the returned flag reports the change instead.
            record.UnlockCostume(heroId, costume.CostumeId());
            isChanged = true;
        }
    }
    return isChanged;
}

}  // namespace XLQ::Data
