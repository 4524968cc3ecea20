#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/serial/Codecs.h"

namespace XLQ::Data::Character {

/// The player's progress with one type of weapon. A new one is locked, at star 0 and level 0.
class Weapon {
public:
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.Character.Weapon";

    void Serialize(Engine::Serial::Members& members) {
        members("star", star)("level", level)("skillLevel", skillLevel)("weaponIdStatus", weaponIdStatus);
        members("weaponId", weaponId)("isAvailable", isAvailable);
    }

    int Star() const { return star; }
    void SetStar(int value) { star = value; }
    int Level() const { return level; }
    void SetLevel(int value) { level = value; }
    /// Skill index to level.
    const std::map<int, int>& SkillLevel() const { return skillLevel; }
    /// The unlocked skins.
    const std::vector<int>& WeaponIdStatus() const { return weaponIdStatus; }
    /// The catalogue weapon that this record was made from.
    int WeaponId() const { return weaponId; }
    void SetWeaponId(int value) { weaponId = value; }
    bool IsAvailable() const { return isAvailable; }
    void SetIsAvailable(bool value) { isAvailable = value; }

private:
    int star = 0;
    int level = 0;
    std::map<int, int> skillLevel{{0, 0}};
    std::vector<int> weaponIdStatus;
    int weaponId = 0;
    bool isAvailable = false;
};

}  // namespace XLQ::Data::Character
