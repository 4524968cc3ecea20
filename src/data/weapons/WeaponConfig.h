#pragma once

#include <string>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "data/stats/Stats.h"
#include "data/weapons/WeaponType.h"
#include "engine/render/Sprite.h"

/// One weapon: its name, price, pictures and stat curves.
class WeaponConfig {
public:
    static constexpr int START_LEVEL = 0;
    static constexpr int START_STAR = 0;
    static constexpr int MAX_LEVEL_CAP = 20;
    static constexpr int MAX_STAR_CAP = 4;

    void Describe(Engine::Fields& fields);

    ::WeaponType WeaponType() const { return weaponType; }
    int WeaponId() const { return weaponId; }
    const std::string& WeaponName() const { return weaponName; }
    const std::string& WeaponDesc() const { return weaponDesc; }
    bool IsUnlockByDefault() const { return isUnlockByDefault; }
    XLQ::Data::AssetStruct UnlockPrice() const { return unlockPrice; }
    Engine::Sprite Texture() const { return texture; }

    /// A star beyond the pictures gives the last one.
    Engine::Sprite GetAvatarByStar(int star) const;
    Engine::Sprite GetBigImageByStar(int star) const;

    /// A weapon has only `Attack`, `CritRate` and `CritDamage`; any other property throws.
    float GetPropertyStatByLevel(BaseStatProperty prop, int propLevel, int propStar) const;
    XLQ::Combat::Stats GetWeaponStatByLevel(int star, int level) const;

private:
    ::WeaponType weaponType = ::WeaponType::Sword;
    int weaponId = 0;  ///< Within its type.
    std::string weaponName;
    std::string weaponDesc;
    bool isUnlockByDefault = false;
    XLQ::Data::AssetStruct unlockPrice;
    Engine::Sprite texture;
    float startAttackProp = 100, raiseAttackPropBase = 5;
    float startCritRateProp = 100, raiseCritRatePropBase = 5;
    float startCritDmgProp = 100, raiseCritDmgProp = 5;
    float statMultiplier = 1.2f;  ///< Applied at each star.
    std::vector<Engine::Sprite> avatarListByStar;
    std::vector<Engine::Sprite> bigImageListByStar;
};
