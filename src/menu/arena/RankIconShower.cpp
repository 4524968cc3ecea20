/*
 * Turns a rank id into a sprite, a name and a row of lit marks, with all three looked up through
 * PvpRankingConfig.
 */
#include "menu/arena/RankIconShower.h"

#include "core/config/ConfigAssetRegistry.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "online/arena/PvpRankingConfig.h"

using XLQ::Online::PvpRankingConfig;

namespace XLQ::Entry::Arena {

void RankIconShower::Describe(Engine::Fields& fields) {
    fields("toggles", toggles).Required("imgRankIcon", imgRankIcon)("txtRankName", txtRankName);
}

void RankIconShower::ShowRankIconOnly(int rankId) {
    imgRankIcon->SetSprite(ConfigAssetRegistry::PvpRankingConfig()->GetRankIcon(rankId));
}

void RankIconShower::ShowRankIcon(int rankId) {
    ShowRankIconOnly(rankId);
    if (txtRankName) txtRankName->SetText(PvpRankingConfig::GetFullRankName(rankId));
    // A sub-rank level of 3 lights marks 0, 1 and 2 and turns the others off; 0 or less lights
    // none. Slots left empty in the layout are skipped.
    const int lit = PvpRankingConfig::GetSubRankLevelInTier(rankId);
    for (int i = 0; i < std::ssize(toggles); ++i)
        if (toggles[i]) toggles[i]->SetActive(i < lit);
}

}  // namespace XLQ::Entry::Arena
