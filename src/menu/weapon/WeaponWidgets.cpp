/*
 * Binds the weapon page's small widgets to their scene objects and pushes values into them. A
 * press runs from the engine button through Click to the stored listeners, which get a position
 * and not a weapon type, so the order of the buttons must match the page's list of types. Lock and
 * highlight are kept in the scene objects themselves, and one highlight frame is handed from
 * button to button.
 */
#include "menu/weapon/WeaponWidgets.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Weapon {

void BtnSelectWeaponType::Describe(Engine::Fields& fields) {
    fields.Required("rectTrans", rectTrans).Required("weaponIcon", weaponIcon).Required("locker", locker);
    fields("highlightSize", highlightSize)("normalSize", normalSize);
    fields("highlightScale", highlightScale)("normalScale", normalScale);
}

void BtnSelectWeaponType::OnCreated() {
    if (const auto button = Owner().GetComponent<Engine::Button>()) button->onClick.Add(this, [this] { Click(); });
}

void BtnSelectWeaponType::SetListener(std::function<void(int)> listener) {
    // Listeners add up: a second call does not replace the first, so registering twice answers one
    // press twice.
    onSelectWeaponIndex.push_back(std::move(listener));
}

void BtnSelectWeaponType::Click() {
    // Read at press time, so moving the button among its siblings changes the index it reports.
    const int index = Owner().SiblingIndex();
    for (const auto& listener : onSelectWeaponIndex) listener(index);
}

void BtnSelectWeaponType::SetIcon(Engine::Sprite icon) {
    weaponIcon->SetSprite(icon);
}

void BtnSelectWeaponType::EnableLock(bool isEnable) {
    locker->SetActive(isEnable);
}

bool BtnSelectWeaponType::IsLocked() const {
    return locker->IsActive();
}

void BtnSelectWeaponType::EnableHighlight(bool isEnable, Engine::UiRect* highlight) {
    rectTrans->SetOwnSize(isEnable ? highlightSize : normalSize);
    Owner().GetTransform().SetLocalScale(isEnable ? highlightScale : normalScale);
    // Turning the highlight off resizes this button but leaves the frame here until another button
    // takes it.
    if (!isEnable || !highlight) return;
    auto& frame = highlight->Owner();
    frame.SetParent(&Owner());
    frame.SetSiblingIndex(0);
    highlight->SetAnchoredPosition({0, 0});
    highlight->SetOwnSize({120, 120});
    // The frame is now a child and takes on the button's scale: with the default 1.2, its 120
    // units show as 144 around a button of 100 that shows as 120.
    frame.GetTransform().SetLocalScale(Engine::Vec2{1});
}

void WeaponSkillInfoPanel::Describe(Engine::Fields& fields) {
    fields.Required("imgSkillIcon", imgSkillIcon).Required("txtSkillName", txtSkillName);
    fields.Required("txtSkillDesc", txtSkillDesc);
}

void WeaponSkillInfoPanel::ShowWeaponSkillInfo(Engine::Sprite icon, const std::string& skillName,
                                               const std::string& skillDesc) {
    imgSkillIcon->SetSprite(icon);
    txtSkillName->SetText(skillName);
    txtSkillDesc->SetText(skillDesc);
}

void StatWeaponDisplayComponent::Describe(Engine::Fields& fields) {
    fields.Required("statTitleTxt", statTitleTxt).Required("statBeforeTxt", statBeforeTxt);
    fields.Required("statAfterTxt", statAfterTxt);
}

void StatWeaponDisplayComponent::SetContent(const std::string& title, const std::string& statBefore,
                                            const std::string& statAfter) {
    statTitleTxt->SetText(title);
    statBeforeTxt->SetText(statBefore);
    statAfterTxt->SetText(statAfter);
}

const std::string& StatWeaponDisplayComponent::After() const {
    return statAfterTxt->Text();
}

}  // namespace XLQ::Entry::Weapon
