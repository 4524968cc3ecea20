/*
 * Sorts the authored costumes by hero and finds them again by hero and costume id. The lookups
 * build on one another: bonuses go through the costume, and the costume through the hero's list,
 * so an unknown hero throws in each of them.
 */
#include "data/heroes/SkinCharacterCollection.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"

namespace XLQ::Data {

void SkinCharacterCollection::Describe(Engine::Fields& fields) {
    Costumes costumeCollections;
    // The content holds one flat list, read into a local and then split by hero. Appending keeps
    // the authored order within each hero.
    fields("costumeCollections", costumeCollections);
    for (const auto& costume : costumeCollections)
        characterCostumeCollection[costume.SkinOfHeroId()].push_back(costume);
}

const SkinCharacterCollection::Costumes& SkinCharacterCollection::GetHeroCostumeCollection(int heroId) const {
    return characterCostumeCollection.at(heroId);
}

const SkinCharacterConfig* SkinCharacterCollection::GetCostumeConfigById(int heroId, int costumeId) const {
    const Costumes& costumes = GetHeroCostumeCollection(heroId);
    const auto found = std::ranges::find(costumes, costumeId, &SkinCharacterConfig::CostumeId);
    // Points into the stored list, so it holds as long as the collection is neither changed nor
    // destroyed.
    return found == costumes.end() ? nullptr : &*found;
}

const std::vector<BonusStatByRatio>& SkinCharacterCollection::GetCostumeBonuses(int heroId, int costumeId) const {
    if (const auto* costume = GetCostumeConfigById(heroId, costumeId)) return costume->ListBonusStatByRatio();
    throw std::out_of_range(fmt::format("Hero {} has no costume {}", heroId, costumeId));
}

}  // namespace XLQ::Data
