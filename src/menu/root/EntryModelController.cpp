/*
 * Builds a hero's costume figure under an authored anchor and fills the optional name and combat
 * power texts. The loadout is stored first and the figure is then made from it, so InstanceModel
 * can run again later without arguments. The one skinInstance reference is replaced on each build
 * and dropped on disabling, which keeps the view to one figure at a time.
 */
#include "menu/root/EntryModelController.h"

#include <fmt/format.h>

#include "combat/text/SkeletalUIEffectAnimEventTrigger.h"
#include "core/config/ConfigAssetRegistry.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry {

void EntryModelController::Describe(Engine::Fields& fields) {
    fields("txtModelName", txtModelName)("txtModelLevel", txtModelLevel);
    fields.Required("root", root).Required("modelAnchor", modelAnchor)("upgradeModelEffect", upgradeModelEffect);
}

void EntryModelController::ShowModelByHeroAttributeSet(const HeroAttributeSet& set) {
    heroAttribute = set;
    InstanceModel();
}

void EntryModelController::InstanceModel() {
    // The old figure goes before the lookup, so an unknown costume leaves the anchor empty instead
    // of showing the previous hero.
    if (skinInstance) skinInstance->DestroyNow();
    skinInstance = nullptr;
    const auto* costumes = ConfigAssetRegistry::CostumeCharacterCollection();
    const auto* costume =
        costumes ? costumes->GetCostumeConfigById(heroAttribute.heroId, heroAttribute.costumeId) : nullptr;
    if (!costume || !costume->CostumeModel()) return;
    skinInstance = costume->CostumeModel().Instantiate(&modelAnchor->Owner());
    if (const auto rect = skinInstance->GetComponent<Engine::UiRect>()) rect->SetAnchoredPosition(Engine::Vec2{0});
    skinInstance->GetTransform().SetLocalScale(Engine::Vec2{1});
}

void EntryModelController::SetAnchored(Engine::UiRect& parent) {
    root->Owner().SetParent(&parent.Owner());
    root->SetAnchoredPosition(Engine::Vec2{0});
    root->GetTransform().SetLocalScale(Engine::Vec2{1});
}

void EntryModelController::ShowName(const std::string& name) {
    if (txtModelName) txtModelName->SetText(name);
}

void EntryModelController::ShowCombatPoint(int cp) {
    if (txtModelLevel) txtModelLevel->SetText(fmt::format("CP {}", cp));
}

void EntryModelController::DoUpgradeEffect() {
    if (!upgradeModelEffect) return;
    upgradeModelEffect->SetActive(true);
    // Tracks of an earlier burst are cleared so that a second call starts the animation over.
    upgradeModelEffect->ClearTracks();
    upgradeModelEffect->PlayDefinedDefaultAnimation(true, false);
}

void EntryModelController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

// Empties the view but keeps heroAttribute. Nothing here refills it on enabling, so the caller
// must show the hero and the texts again.
void EntryModelController::OnDisabled() {
    if (txtModelName) txtModelName->SetText("");
    if (txtModelLevel) txtModelLevel->SetText("");
    if (skinInstance) skinInstance->Destroy();
    skinInstance = nullptr;
}

}  // namespace XLQ::Entry
