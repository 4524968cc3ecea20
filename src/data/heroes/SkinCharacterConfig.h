#pragma once

#include <string>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "data/stats/Stats.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"

namespace XLQ::Data {

/// One costume of one hero.
class SkinCharacterConfig {
public:
    void Describe(Engine::Fields& fields);

    int CostumeId() const { return skinId; }
    int SkinOfHeroId() const { return skinOfHeroId; }
    const std::string& CostumeName() const { return skinName; }
    Engine::Sprite SmallIcon() const { return smallIcon; }
    Engine::Sprite LargeIcon() const { return largeIcon; }
    const std::vector<BonusStatByRatio>& ListBonusStatByRatio() const { return listBonusStatByRatio; }
    /// Owned from the start.
    bool IsDefaultCostume() const { return isDefaultSkin; }
    /// The name of the skin on the hero's skeleton.
    const std::string& SkinAnimationName() const { return skinAnimationName; }
    /// The figure that the menus show.
    const Engine::Template& CostumeModel() const { return costumeModel; }
    /// Its price.
    AssetStruct AssetExchange() const { return assetExchange; }

private:
    int skinId = 0;
    Engine::Sprite smallIcon;
    Engine::Sprite largeIcon;
    std::string skinName;
    std::vector<BonusStatByRatio> listBonusStatByRatio;
    int skinOfHeroId = 0;
    bool isDefaultSkin = false;
    std::string skinAnimationName;
    Engine::Template costumeModel;
    AssetStruct assetExchange;
};

}  // namespace XLQ::Data
