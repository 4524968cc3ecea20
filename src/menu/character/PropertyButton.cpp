/*
 * Fills one property row and passes a press on it to the page given by SetController. UpdateView
 * writes the texts and stores the level as a fill between 0 and 1, from which LitPips derives how
 * many pips to colour. Until a controller is set, presses do nothing.
 */
#include "menu/character/PropertyButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/widgets/AmountText.h"
#include "data/heroes/HeroPropertyConfig.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "menu/character/BaseStatUpgrade.h"

namespace XLQ::Entry::Character {

namespace {

const Engine::Color UNLIT = *Engine::Color::FromHex("#120e22");

}  // namespace

void PropertyButton::Describe(Engine::Fields& fields) {
    fields("property", property);
    fields.Required("txtName", txtName)
        .Required("txtLevel", txtLevel)
        .Required("txtValue", txtValue)
        .Required("pips", pips)
        .Required("cycleEffect", cycleEffect);
    fields("pipColor", pipColor);
}

void PropertyButton::OnCreated() {
    if (const auto button = GetComponent<Engine::Button>()) button->onClick.Add(this, &PropertyButton::OnClick);
}

void PropertyButton::SetController(BaseStatUpgrade& page) {
    controller = &page;
}

void PropertyButton::OnClick() {
    if (controller) controller->SelectProperty(property, false);
}

void PropertyButton::UpdateView(int level, int maxLevel, float value) {
    txtName->SetText(std::string(Data::HeroPropertyConfig::GetPropertyShowName(property)));
    txtLevel->SetText(fmt::format(fmt::runtime(LEVEL_FORMAT), level));
    txtValue->SetText(XLQ::UI::AmountText(static_cast<std::int64_t>(std::trunc(value))));
    // At level 18 with a cap of 20 this is (18 - 20 + 5) * 0.2 = 0.6, so three pips light. Five or
    // more levels below the cap gives 0, and the cap itself gives 1.
    fill = std::clamp(static_cast<float>(level - maxLevel + 5) * LEVEL_FILL, 0.0f, 1.0f);
    const int lit = LitPips();
    for (std::size_t pip = 0; pip < pips.size(); ++pip)
        pips[pip]->SetColor(static_cast<int>(pip) < lit ? pipColor : UNLIT);
}

int PropertyButton::LitPips() const {
    // Rounded, not cut: in floats 0.6 / 0.2 can land just under 3, and truncation would then lose
    // a pip.
    return static_cast<int>(std::lround(fill / LEVEL_FILL));
}

void PropertyButton::EnableCycleEffect(bool isEnable) {
    cycleEffect->SetActive(isEnable);
}

}  // namespace XLQ::Entry::Character
