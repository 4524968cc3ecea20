/*
 * Reads one costume from its content fields.
 */
#include "data/heroes/SkinCharacterConfig.h"

#include "engine/content/Fields.h"

namespace XLQ::Data {

void SkinCharacterConfig::Describe(Engine::Fields& fields) {
    // The hero id is required because the collection groups costumes by it, and the skin id
    // because it finds them within that group.
    fields.Required("skinOfHeroId", skinOfHeroId).Required("skinId", skinId)("skinName", skinName);
    fields("smallIcon", smallIcon)("largeIcon", largeIcon);
    fields("skinAnimationName", skinAnimationName)("costumeModel", costumeModel);
    fields("listBonusStatByRatio", listBonusStatByRatio);
    fields("isDefaultSkin", isDefaultSkin)("assetExchange", assetExchange);
}

}  // namespace XLQ::Data
