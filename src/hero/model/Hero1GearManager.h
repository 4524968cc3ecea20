#pragma once

#include <optional>
#include <string>

#include "hero/model/HeroGearManager.h"

namespace XLQ::Combat {

/// The gear manager of the second hero, whose claws and twin swords come in a left and a right part, each carried on
/// an anchor of its own below the weapon joint. That hero carries no sword or spear.
class Hero1GearManager final : public HeroGearManager {
public:
    /// The names of the two parts inside a weapon model.
    struct PairWpName {
        std::string leftWp, rightWp;
    };

    /// The anchor of a part below the weapon joint. Throws for a type this hero cannot carry.
    static std::string GetWpAnchorName(WeaponType weaponType, bool isLeft);
    /// Only the type and the star name the parts: a weapon id other than 0 is logged and read as 0.
    static std::optional<PairWpName> GetWpNameByStar(WeaponType weaponType, int id, int star);

protected:
    void EnableWeaponModelByType(WeaponType weaponType, bool isEnable) override;
    void PinWeaponModelToJoin(WeaponType weaponType, const Engine::Template& weaponTemplate,
                              Engine::Transform& join) override;

private:
    /// Moves the named parts of `model` onto their anchors and shows them.
    void PinParts(WeaponType weaponType, Engine::SceneObject& model, Engine::Transform& join);
};

}  // namespace XLQ::Combat
