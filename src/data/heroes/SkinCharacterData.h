#pragma once

#include <map>

#include "data/save/DataObject.h"

namespace XLQ::Data {

/// One owned costume.
struct SkinCharacter {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.SkinCharacter";
    void Serialize(Engine::Serial::Members& members);

    int costumeId = 0;
};

/// The costumes that the player owns.
class SkinCharacterData final : public DataObject {
public:
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.SkinCharacterData";
    std::string_view SerialName() const override { return SERIAL_NAME; }
    void Serialize(Engine::Serial::Members& members) override;

    void UnlockCostume(int heroId, int costumeId);
    bool IsCostumeUnlocked(int heroId, int costumeId) const;
    /// Null when it is not owned.
    const SkinCharacter* GetCostumeDataById(int heroId, int costumeId) const;
    /// By costume id. Throws when the hero owns none.
    const std::map<int, SkinCharacter>& GetUnlockedCostumeByHeroId(int heroId) const;

private:
    std::map<int, std::map<int, SkinCharacter>> costumeHeroDict;
};

}  // namespace XLQ::Data
