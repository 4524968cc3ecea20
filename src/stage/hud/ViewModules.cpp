/*
 * Writes the values pushed by the stage into texts, toggles, sliders and loot slots. Nothing is
 * polled: a part changes when one of its methods is called, and the two health views then glide to
 * the new value by tween. Optional widgets are tested before use, while the update methods
 * dereference the required ones directly. LootItemsView also creates its slots as it needs them
 * and reuses them on later updates.
 */
#include "stage/hud/ViewModules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "combat/NotImplemented.h"
#include "core/widgets/AssetSlotView.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace XLQ::Gameplay {

void ViewModule::EnableView(bool isEnable) {
    Owner().SetActive(isEnable);
}

void ViewModule::SetSiblingIndex(int index) {
    Owner().SetSiblingIndex(index);
}

std::string FormatStageTime(int seconds) {
    // The remainder of a negative number is negative in C++; adding an hour and taking the
    // remainder again keeps the result within 0 to 3599, so -5 becomes 3595 and shows "59:55".
    const int inHour = ((seconds % 3600) + 3600) % 3600;
    return fmt::format("{:02}:{:02}", inHour / 60, inHour % 60);
}

void TimeView::Describe(Engine::Fields& fields) {
    fields("timerText", timerText)("timeTargetText", timeTargetText);
}

void TimeView::UpdateGameTimer(int timePassInsec) {
    if (timerText) timerText->SetText(FormatStageTime(timePassInsec));
}

void TimeView::ShowTimeTarget(int targetInSec) {
    if (!timeTargetText) return;
    timeTargetText->Owner().SetActive(true);
    timeTargetText->SetText(FormatStageTime(targetInSec));
}

void KillView::Describe(Engine::Fields& fields) {
    fields.Required("missionKillsText", missionKillsText);
}

void KillView::UpdateKillsView(int kills, int target) {
    missionKillsText->SetText(fmt::format("{}/{}", kills, target));
}

void KillView::ShowTargetKills(int target) {
    missionKillsText->SetText(fmt::format("0/{}", target));
}

void SoulView::Describe(Engine::Fields& fields) {
    fields.Required("missionSoulText", missionSoulText);
}

void SoulView::UpdateMissionSoulView(int soul, int target) {
    missionSoulText->SetText(fmt::format("{}/{}", soul, target));
}

void SoulView::ShowTargetSoul(int target) {
    // Writes the goal alone, such as "10"; the count and the slash come with
    // UpdateMissionSoulView. The kills line differs, as it starts at "0/10".
    missionSoulText->SetText(fmt::format("{}", target));
}

void TokenView::Describe(Engine::Fields& fields) {
    fields.Required("missionTokenText", missionTokenText);
}

void TokenView::UpdateMissionTokenView(int token, int target) {
    missionTokenText->SetText(fmt::format("{}/{}", token, target));
}

void TokenView::ShowTargetToken(int target) {
    missionTokenText->SetText(fmt::format("{}", target));
}

void LifeView::Describe(Engine::Fields& fields) {
    fields("lifeSlots", lifeSlots);
}

void LifeView::SetSiblingIndex(int) {
    throw Combat::NotImplementedError("LifeView.SetSiblingIndex");
}

void LifeView::UpdatePlayerLifeView(int life) {
    // The first `life` slots go on: three slots and a life of 2 give on, on, off. A life of 0 or
    // less darkens them all.
    for (int i = 0; i < static_cast<int>(lifeSlots.size()); ++i)
        if (lifeSlots[i]) lifeSlots[i]->SetOnSilently(i < life);
}

void HealthView::Describe(Engine::Fields& fields) {
    fields("playerHealthSlider", playerHealthSlider)("handle", handle);
}

void HealthView::SetSiblingIndex(int) {
    throw Combat::NotImplementedError("HealthView.SetSiblingIndex");
}

void HealthView::UpdatePlayerHealthView(float currentHealth, float maxHealth) {
    healSliderTweener.Kill();
    if (!playerHealthSlider) return;
    if (handle) handle->SetActive(true);
    const float to = maxHealth > 0 ? currentHealth / maxHealth : 0;
    // Starts from the value shown now, not from the last goal, so a change during a glide causes
    // no jump.
    healSliderTweener = Engine::Tween::Value(*this, playerHealthSlider->Value(), to, SLIDE_TIME,
                                             [slider = playerHealthSlider](float value) {
                                                 if (slider) slider->SetValueSilently(value);
                                             })
                            .OnComplete([this] {
                                if (handle) handle->SetActive(false);
                            });
}

void HealthBar::Describe(Engine::Fields& fields) {
    // HealthView::Describe is not called, so the base's slider and handle stay unset; the update
    // below reuses only the base's tween and SLIDE_TIME.
    fields.Required("progress", progress)("label", label);
}

void HealthBar::UpdatePlayerHealthView(float currentHealth, float maxHealth) {
    healSliderTweener.Kill();
    const float to = maxHealth > 0 ? std::clamp(currentHealth / maxHealth, 0.0f, 1.0f) : 0;
    healSliderTweener =
        Engine::Tween::Value(*this, progress->FillAmount(), to, SLIDE_TIME, [bar = progress](float fill) {
            if (bar) bar->SetFillAmount(fill);
        });
    // Rounded up, so a health of 0.4 still reads 1 and only 0 or less reads 0. The text changes at
    // once while the bar glides.
    if (label)
        label->SetText(fmt::format("{} / {}", static_cast<int>(std::ceil(std::max(0.0f, currentHealth))),
                                   static_cast<int>(std::ceil(maxHealth))));
}

void LootItemsView::Describe(Engine::Fields& fields) {
    fields.Required("slotParent", slotParent).Required("assetSlotView", assetSlotView);
    fields("isUpdateSizeView", isUpdateSizeView)("sizePerSlotView", sizePerSlotView)("spacing", spacing);
}

void LootItemsView::SetSiblingIndex(int) {
    throw Combat::NotImplementedError("LootItemsView.SetSiblingIndex");
}

UI::AssetSlotView& LootItemsView::GetSlotView(int index) {
    // Slots are only appended, so new ones must be asked for in order: an index past the end
    // yields the next new slot, whatever its number.
    if (index < static_cast<int>(assetSlotViews.size())) return *assetSlotViews[index];
    auto slot = assetSlotView.Instantiate(slotParent->Owner())->GetComponent<UI::AssetSlotView>();
    slot->Init(slotParent->Owner(), false);
    assetSlotViews.push_back(slot);
    return *slot;
}

void LootItemsView::UpdateLootItemsView(const std::vector<Data::AssetStruct>& lootItems) {
    for (int i = 0; i < static_cast<int>(lootItems.size()); ++i) GetSlotView(i).ShowAssetIcon(lootItems[i], false);
    // There is one gap fewer than slots: three slots of 100 with a spacing of 34 make 368. An
    // empty list is left out, as it would give a width of -34.
    if (isUpdateSizeView && !lootItems.empty()) {
        const float n = static_cast<float>(lootItems.size());
        slotParent->SetOwnSize({sizePerSlotView * n + spacing * (n - 1), slotParent->OwnSize().y});
    }
}

}  // namespace XLQ::Gameplay
