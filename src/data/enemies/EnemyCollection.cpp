/*
 * Loads the enemy records of the config folder and files each by tier and, if it flies, by id. The
 * list and both maps share the same read-only records. The lookups read what Init filled, so Init
 * has to run first.
 */
#include "data/enemies/EnemyCollection.h"

#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "engine/content/Content.h"
#include "engine/platform/Random.h"

using namespace Engine;

void EnemyCollection::Init() {
    const std::string folder = std::string(ConfigAssetRegistry::FOLDER) + "CharacterStatConfig/";
    for (const auto& name : Content::List(folder)) {
        const Record record = Content::Load<CharacterStatConfig>(folder + name);
        if (std::ranges::count(enemies, record->Id(), &CharacterStatConfig::Id) > 0)
            Content::Document(folder + name).At("id").Fail("another enemy has this id");

        enemies.push_back(record);
        enemyTierDict[record->Tier()].push_back(record);
        if (record->IsFlyOne()) flyEnemyDict[record->Id()] = record;
    }
}

int EnemyCollection::GetEnemyIdByTier(int tier, bool /*isContainFlyOne*/) const {
    const auto found = enemyTierDict.find(tier);
    if (found == enemyTierDict.end()) {
        Log::Error("Ther is no enemy with tier [{0}]", tier);
        return 0;
    }
    // A tier's list comes into being with its first record, so a tier that is found has at least
    // one candidate.
    const auto& candidates = found->second;
    return candidates[Random::Range(0, static_cast<int>(candidates.size()))]->Id();
}
