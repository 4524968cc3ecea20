#pragma once

#include <map>
#include <vector>

#include "data/heroes/SkinCharacterConfig.h"

namespace XLQ::Data {

/// The catalogue of costumes. Asking about a hero who has none throws `std::out_of_range`.
class SkinCharacterCollection {
public:
    using Costumes = std::vector<SkinCharacterConfig>;

    void Describe(Engine::Fields& fields);

    /// By hero id, each list in the authored order.
    const std::map<int, Costumes>& CharacterCostumeCollection() const { return characterCostumeCollection; }
    const Costumes& GetHeroCostumeCollection(int heroId) const;
    /// Null when the hero has no such costume.
    const SkinCharacterConfig* GetCostumeConfigById(int heroId, int costumeId) const;
    /// The stat bonuses of a costume, which must exist.
    const std::vector<BonusStatByRatio>& GetCostumeBonuses(int heroId, int costumeId) const;

private:
    std::map<int, Costumes> characterCostumeCollection;
};

}  // namespace XLQ::Data
