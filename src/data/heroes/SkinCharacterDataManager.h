#pragma once

#include "data/heroes/SkinCharacterData.h"
#include "data/save/RecordManager.h"

namespace XLQ::Data {

/// Keeps the file of owned costumes, which always include the catalogue's default ones.
class SkinCharacterDataManager final : public RecordManager<SkinCharacterData> {
public:
    static constexpr std::string_view SKIN_CHARACTER_DATA_FILE = "SkinChatacterData.binary";

    SkinCharacterDataManager() : RecordManager(SKIN_CHARACTER_DATA_FILE, "SkinCharacterData Error: ") {}

    void UnlockCostume(int heroId, int costumeId);
    bool IsCostumeUnlocked(int heroId, int costumeId) const { return record.IsCostumeUnlocked(heroId, costumeId); }

private:
    bool CompleteRecord() override { return ValidateSkinData(); }
    /// Adds the default costumes that are not owned yet, and tells whether there were any.
    bool ValidateSkinData();
};

}  // namespace XLQ::Data
