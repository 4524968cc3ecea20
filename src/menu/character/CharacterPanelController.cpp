/*
 * Switches the hero screen between its property, weapon and costume pages. Each page is
 * instantiated from its template when first asked for and then kept, so a later switch only hides
 * one and shows another. Opening a page goes through `LoadPage`, then `ShowOnly`, then `SetTabOn`,
 * which brings the tabs in line with the page. A page without a template yields null, and the
 * weapon and costume tabs answer that with a toast.
 */
#include "menu/character/CharacterPanelController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/covers/ScreenCover.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/platform/Log.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "menu/character/BaseStatUpgrade.h"

namespace XLQ::Entry::Character {

namespace {

std::string PagePath(std::string_view name) {
    return fmt::format("{}{}", CharacterPanelController::PAGE_FOLDER, name);
}

// The order is that of the tabs in `allToggle`. The indices 0, 1 and 2 in the `Open...` methods
// and in `OnSelectPanel` follow it, so a reordering has to touch them all.
constexpr std::string_view PAGE_OF_TAB[] = {CharacterPanelController::PROPERTY_PAGE,
                                            CharacterPanelController::WEAPON_PAGE,
                                            CharacterPanelController::COSTUME_PAGE};

}  // namespace

void CharacterPanelController::Describe(Engine::Fields& fields) {
    fields.Required("pages", pages).Required("allToggle", allToggle);
    fields.Action("OnTabChanged", this, &CharacterPanelController::OnTabChanged);
}

void CharacterPanelController::OnCreated() {
    // A tab whose page is still to come says so and cannot be pressed.
    for (std::size_t index = 0; index < allToggle.size() && index < std::size(PAGE_OF_TAB); ++index) {
        const bool exists = Engine::Template::Exists(PagePath(PAGE_OF_TAB[index]));
        allToggle[index]->SetInteractable(exists);
        if (const auto soon = allToggle[index]->Owner().Find("Soon")) soon->SetActive(!exists);
    }
    OpenBaseStatUpgrade();
}

// Looks up without loading: null means that the page has not been made yet, or that the name is
// unknown.
Engine::Ref<Engine::SceneObject> CharacterPanelController::Page(std::string_view name) const {
    if (name == PROPERTY_PAGE) return baseStatUpgrade;
    if (name == WEAPON_PAGE) return weaponUpgrade;
    if (name == COSTUME_PAGE) return costumeCharacter;
    return nullptr;
}

Engine::Ref<Engine::SceneObject> CharacterPanelController::LoadPage(std::string_view name) {
    // A reference to the member itself, so that the assignment below fills the cache. Whatever is
    // neither the property nor the weapon page lands on the costume page, so pass one of the three
    // names.
    auto& cached = name == PROPERTY_PAGE ? baseStatUpgrade : name == WEAPON_PAGE ? weaponUpgrade : costumeCharacter;
    if (cached) return cached;
    if (!Engine::Template::Exists(PagePath(name))) return nullptr;
    cached = Engine::Template::Load(PagePath(name)).Instantiate(pages);
    cached->SetAsLastSibling();
    cached->GetTransform().SetLocalScale(Engine::Vec2{1});
    return cached;
}

// The caller gets a reference and cannot be told of a missing page by null, so this throws
// instead. Asking for it loads the page if need be but does not show it.
Character::BaseStatUpgrade& CharacterPanelController::BaseStatUpgrade() {
    const auto page = LoadPage(PROPERTY_PAGE);
    const auto component = page ? page->GetComponent<Character::BaseStatUpgrade>() : nullptr;
    if (!component) throw std::logic_error("The hero screen lacks its property page");
    return *component;
}

void CharacterPanelController::ShowOnly(std::string_view name) {
    // Loading comes before hiding: if the page has no template, the one on show stays.
    const auto page = LoadPage(name);
    if (!page) return;
    for (const auto other : PAGE_OF_TAB)
        if (other != name)
            if (const auto shown = Page(other)) shown->SetActive(false);
    page->SetActive(true);
}

// The toggles are set silently because the page has already been switched by the caller. An index
// past the last toggle turns all of them off.
void CharacterPanelController::SetTabOn(std::size_t index) {
    if (index < allToggle.size()) allToggle[index]->SetOnSilently(true);
    for (std::size_t other = 0; other < allToggle.size(); ++other)
        if (other != index) allToggle[other]->SetOnSilently(false);
}

void CharacterPanelController::OpenBaseStatUpgrade() {
    ShowOnly(PROPERTY_PAGE);
    SetTabOn(0);
}

void CharacterPanelController::OpenWeaponUpgrade() {
    // Tested up front so that a missing page changes neither the page nor the tabs. When it does
    // exist, `ShowOnly` finds it in the cache.
    if (!LoadPage(WEAPON_PAGE)) return ScreenCover::ShowToast("The weapons are coming soon");
    ShowOnly(WEAPON_PAGE);
    SetTabOn(1);
}

void CharacterPanelController::OpenSkinSelect() {
    if (!LoadPage(COSTUME_PAGE)) return ScreenCover::ShowToast("The costumes are coming soon");
    ShowOnly(COSTUME_PAGE);
    SetTabOn(2);
}

void CharacterPanelController::SetActive(bool isActive, int tag) {
    Owner().SetActive(isActive);
    if (!isActive) return;
    // Tags are not tab indices: tag 2 announces the gear and falls back to the weapons, and tag 3
    // opens the costumes, which sit on tab 2. An unknown tag is logged and leaves the current page
    // in place.
    switch (tag) {
        case 0:
            return OpenBaseStatUpgrade();
        case 1:
            return OpenWeaponUpgrade();
        case 2:
            ScreenCover::ShowToast("Gears is comming soon");
            return OpenWeaponUpgrade();
        case 3:
            return OpenSkinSelect();
        default:
            Engine::Log::Error("There is no character tag {}", tag);
    }
}

void CharacterPanelController::OnSelectPanel() {
    // The first toggle that is on decides; one beyond the third opens nothing.
    for (std::size_t index = 0; index < allToggle.size(); ++index) {
        if (!allToggle[index]->IsOn()) continue;
        if (index == 0) return OpenBaseStatUpgrade();
        if (index == 1) return OpenWeaponUpgrade();
        if (index == 2) return OpenSkinSelect();
    }
}

}  // namespace XLQ::Entry::Character
