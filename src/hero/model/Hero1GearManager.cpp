/*
 * Carries weapons made of two parts by moving each part between the weapon's model and an anchor
 * on the hero. Pinning a new model and showing an old one both end in PinParts, which looks parts
 * and anchors up by name; hiding a weapon moves the parts back into their model. The model itself
 * stays under the weapon joint throughout, and later calls find the joint through it.
 */
#include "hero/model/Hero1GearManager.h"

#include <stdexcept>

#include "hero/model/HeroModelFxController.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

// Searches depth first and returns the first match, or null. The root's own name is not tested,
// only what lies below it.
Ref<SceneObject> FindNamed(SceneObject& root, std::string_view name) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        SceneObject& child = root.Child(i);
        if (child.Name() == name) return child;
        if (const auto found = FindNamed(child, name)) return found;
    }
    return nullptr;
}

void ZeroLocal(Transform& transform) {
    transform.SetLocalPosition({0, 0});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1});
    transform.SetYaw(0);
}

}  // namespace

std::string Hero1GearManager::GetWpAnchorName(WeaponType weaponType, bool isLeft) {
    switch (weaponType) {
        case WeaponType::Claw:
            return isLeft ? "x_vk_tr" : "x_vk_ph";
        case WeaponType::TSwords:
            return isLeft ? "x_vk_tr_2_1" : "x_vk_ph_2_1";
        default:
            throw std::invalid_argument("Missing wepong Type " + std::string(NameOf(weaponType)));
    }
}

std::optional<Hero1GearManager::PairWpName> Hero1GearManager::GetWpNameByStar(WeaponType weaponType, int id, int star) {
    if (id != 0) Log::Error("There is no weapon Id yet: {}", id);
    // Stars run from 0 to 4 but the part names count from 1: claws of star 2 give "vk 1 3 tr" and
    // "vk 1 3 ph". Twin swords use one pair of names for all five stars.
    if (star < 0 || star > 4) return std::nullopt;
    switch (weaponType) {
        case WeaponType::Claw:
            return PairWpName{fmt::format("vk 1 {} tr", star + 1), fmt::format("vk 1 {} ph", star + 1)};
        case WeaponType::TSwords:
            return PairWpName{"vk 2 tr1 1", "vk 2 ph1 1"};
        default:
            return std::nullopt;
    }
}

void Hero1GearManager::PinWeaponModelToJoin(WeaponType weaponType, const Template& weaponTemplate, Transform& join) {
    const auto model = weaponTemplate.Instantiate(join.Owner());
    ZeroLocal(model->GetTransform());
    // The model is recorded even if PinParts finds no part to move, so a later switch to this type
    // reuses it.
    weaponModelsDict[weaponType] = model;
    PinParts(weaponType, *model, join);
    PinFxSwitchWpToWeapon(*model);
}

void Hero1GearManager::EnableWeaponModelByType(WeaponType weaponType, bool isEnable) {
    const auto model = WeaponModel(weaponType);
    if (!model) {
        Log::Error("There is no weapon equiped: {}", NameOf(weaponType));
        return;
    }
    // Relies on the model still being a direct child of the joint, where PinWeaponModelToJoin put
    // it.
    Transform& join = model->Parent()->GetTransform();
    if (isEnable) {
        PinParts(weaponType, *model, join);
        return;
    }
    // A shown part is the only thing on its anchor; it goes back into its model until the weapon is carried again.
    for (const bool isLeft : {true, false}) {
        // Looks by anchor, not by part name: during a switch the selected weapon is already the
        // new one, so its star cannot name the part of the old one.
        const auto anchor = FindNamed(join.Owner(), GetWpAnchorName(weaponType, isLeft));
        if (!anchor || anchor->ChildCount() == 0) continue;
        SceneObject& part = anchor->Child(0);
        part.SetActive(false);
        // Back below its model, the part can be found again by PinParts, which searches only
        // there.
        part.SetParent(model);
        ZeroLocal(part.GetTransform());
    }
}

void Hero1GearManager::PinParts(WeaponType weaponType, SceneObject& model, Transform& join) {
    const auto& weapon = SelectedWeaponParams();
    const auto names = GetWpNameByStar(weaponType, weapon.weaponId, weapon.weaponStar);
    // Types without part names leave here, before GetWpAnchorName would throw for them.
    if (!names) return;
    for (const bool isLeft : {true, false}) {
        const auto anchor = FindNamed(join.Owner(), GetWpAnchorName(weaponType, isLeft));
        const auto part = FindNamed(model, isLeft ? names->leftWp : names->rightWp);
        // A part already on its anchor is no longer below the model, so it is not found and stays
        // where it is.
        if (!anchor || !part) continue;
        part->SetParent(anchor);
        part->SetActive(true);
        // Zeroed after the move, because local values count from the new parent.
        ZeroLocal(part->GetTransform());
    }
}

}  // namespace XLQ::Combat
