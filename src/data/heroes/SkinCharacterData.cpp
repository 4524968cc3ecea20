/*
 * Ownership is the presence of an entry in a map of costumes nested in a map of heroes, and the
 * yes-or-no query is built on the pointer lookup.
 */
#include "data/heroes/SkinCharacterData.h"

namespace XLQ::Data {

void SkinCharacter::Serialize(Engine::Serial::Members& members) {
    members("costumeId", costumeId);
}

void SkinCharacterData::Serialize(Engine::Serial::Members& members) {
    members("costumeHeroDict", costumeHeroDict);
}

void SkinCharacterData::UnlockCostume(int heroId, int costumeId) {
    // The first unlock for a hero also creates that hero's inner map, and unlocking the same
    // costume again just writes the same id over itself.
    costumeHeroDict[heroId][costumeId] = {costumeId};
}

bool SkinCharacterData::IsCostumeUnlocked(int heroId, int costumeId) const {
    return GetCostumeDataById(heroId, costumeId) != nullptr;
}

const SkinCharacter* SkinCharacterData::GetCostumeDataById(int heroId, int costumeId) const {
    // A hero without costumes has no entry at all, so both levels are searched before anything is
    // dereferenced.
    const auto hero = costumeHeroDict.find(heroId);
    if (hero == costumeHeroDict.end()) return nullptr;
    const auto costume = hero->second.find(costumeId);
    return costume == hero->second.end() ? nullptr : &costume->second;
}

const std::map<int, SkinCharacter>& SkinCharacterData::GetUnlockedCostumeByHeroId(int heroId) const {
    return costumeHeroDict.at(heroId);
}

}  // namespace XLQ::Data
