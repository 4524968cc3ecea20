#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}

namespace XLQ::Entry::Character {

class BaseStatUpgrade;

/// The hero screen of the menu: its pages are the hero's properties, the weapons and the costumes, switched by the
/// tabs. Each page is made from its template the first time it is opened and kept; a page whose template is not
/// there yet has its tab shown as coming and cannot be opened.
class CharacterPanelController final : public Engine::Component {
public:
    static constexpr std::string_view PAGE_FOLDER = "Menu/Character/";
    static constexpr std::string_view PROPERTY_PAGE = "BaseStatUpgrade";
    static constexpr std::string_view WEAPON_PAGE = "WeaponUpgrade";
    static constexpr std::string_view COSTUME_PAGE = "CostumeCharacterUI";

    void Describe(Engine::Fields& fields) override;

    /// Shows or hides the screen; shown, it opens the page of `tag`: 0 properties, 1 weapons, 2 weapons after a
    /// word that gear is coming, 3 costumes. Another tag is logged and leaves the pages as they are.
    void SetActive(bool isActive, int tag);
    void OpenBaseStatUpgrade();
    void OpenWeaponUpgrade();
    void OpenSkinSelect();
    /// The tabs changed: the page of the one that is on opens.
    void OnSelectPanel();
    /// A tab's `onChanged`: the tab that went off says nothing.
    void OnTabChanged(bool isOn) {
        if (isOn) OnSelectPanel();
    }

    Character::BaseStatUpgrade& BaseStatUpgrade();
    /// The page of that name, if it has been made.
    Engine::Ref<Engine::SceneObject> Page(std::string_view name) const;

private:
    void OnCreated() override;
    /// Makes the page on first use; empty when there is no template for it.
    Engine::Ref<Engine::SceneObject> LoadPage(std::string_view name);
    /// Shows that page alone, if it can be made.
    void ShowOnly(std::string_view name);
    void SetTabOn(std::size_t index);

    Engine::Ref<Engine::SceneObject> pages;
    std::vector<Engine::Ref<Engine::Toggle>> allToggle;  ///< Properties, weapons, costumes.
    Engine::Ref<Engine::SceneObject> baseStatUpgrade, weaponUpgrade, costumeCharacter;
};

}  // namespace XLQ::Entry::Character
