/*
 * Spawns one hero from a template, equips it and drives it frame by frame. OnStarted builds the
 * loadout from the authored weapons and wakes the hero in a fixed order; OnFrame then updates the
 * keyboard before the hero, and copies the name of the hero's state into the caption.
 */
#include "hero/dev/DevHeroStage.h"

#include "combat/input/InputManager.h"
#include "combat/input/KeyboardInput.h"
#include "combat/states/IState.h"
#include "combat/states/StateMachine.h"
#include "engine/content/Fields.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiText.h"
#include "hero/HeroComponentManager.h"
#include "hero/model/HeroGearManager.h"

using namespace Engine;

namespace XLQ::Combat::Dev {

void DevHeroStage::Weapon::Describe(Fields& fields) {
    fields("weaponType", weapon.weaponType)("weaponId", weapon.weaponId)("weaponStar", weapon.weaponStar);
    fields("weaponLevel", weapon.weaponLevel);
}

void DevHeroStage::Describe(Fields& fields) {
    fields.Required("hero", heroTemplate)("input", input)("keyboard", keyboard)("weapons", weapons)("dress", dress)(
        "caption", caption);
    // OnStarted takes the front of this list for the default weapon type, so an empty one has to
    // be refused here.
    fields.Check(!weapons.empty(), "weapons", "needs one at least");
}

void DevHeroStage::OnStarted() {
    input->InitInputs();
    const auto object = heroTemplate.Instantiate();
    object->GetTransform().SetPosition(GetTransform().Position());
    hero = object->GetComponent<HeroComponentManager>();
    auto set = std::make_shared<XLQ::HeroAttributeSet>();
    for (const auto& item : weapons) set->listEquipedWeapon.push_back(item.weapon);
    set->defaultWeaponType = set->listEquipedWeapon.front().weaponType;
    // Team and loadout come before the gear manager's Init, which throws without a loadout and
    // asks for the team when it selects a weapon.
    hero->SetTeam(true);
    hero->SetAttributeSet(set);
    if (dress) hero->HeroGearManager().Init();
    hero->InitAwake(input);
    hero->SetAiMode(false);
    hero->Intro();
    if (const auto follow = Scenes::FindComponent<CameraFollow>()) follow->AddTarget(hero->Transform(), {0, 1.5f});
}

void DevHeroStage::OnFrame(float dt) {
    if (keyboard) keyboard->OnUpdate(dt);
    // The keyboard above is updated even while the hero is missing or inactive; only the hero's
    // own update and the caption stop.
    if (!hero || !hero->Owner().IsActive()) return;
    hero->OnUpdate(dt);
    if (const auto state = hero->CharacterStateMachine().CurrentState(); state && caption)
        if (caption->Text() != state->Name()) caption->SetText(state->Name());
}

}  // namespace XLQ::Combat::Dev
