#pragma once

#include <map>

#include "data/heroes/HeroData.h"
#include "data/save/DataObject.h"

namespace XLQ::Data::Character {

/// The records of all heroes, and which of them is played.
struct CharacterData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.Character.CharacterData";
    std::string_view SerialName() const override { return SERIAL_NAME; }
    void Serialize(Engine::Serial::Members& members) override {
        members.AddedLater("selectedHero", selectedHero)("heroDict", heroDict);
    }

    int selectedHero = 0;
    std::map<int, HeroData> heroDict;
};

}  // namespace XLQ::Data::Character
