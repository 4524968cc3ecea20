/*
 * Shows one costume of the strip and turns a tap into a page choice by handing its index to the
 * SliderView.
 */
#include "menu/heroes/SkinSelectBtn.h"

#include "data/heroes/SkinCharacterConfig.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "menu/heroes/SliderView.h"

namespace XLQ::Entry::Heroes {

void SkinSelectBtn::Describe(Engine::Fields& fields) {
    fields.Required("avatar", avatar).Required("border", border)("lockMark", lockMark);
}

void SkinSelectBtn::InitCostumeInfo(const Data::SkinCharacterConfig& config, bool unlocked, int index) {
    // Only the address is kept, so the configuration must outlive this button or be replaced by
    // another call.
    costumeConfig = &config;
    isUnlocked = unlocked;
    myIndex = index;
    avatar->SetSprite(config.LargeIcon());
    if (lockMark) lockMark->SetActive(!unlocked);
    // Each fill starts without a frame; whoever marks the current page must do so afterwards.
    EnableBorder(false);
}

void SkinSelectBtn::EnableBorder(bool isEnable) {
    border->SetActive(isEnable);
}

void SkinSelectBtn::OnClick(const Engine::Pointer& /*pointer*/) {
    // A tap before SetSliderView has been called does nothing.
    if (sliderView) sliderView->SelectSkinByIndex(myIndex);
}

}  // namespace XLQ::Entry::Heroes
