#pragma once

#include <optional>
#include <string>

#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"

namespace XLQ::UI {
class AssetSlotView;
}

namespace Engine {
class ChoiceList;
class InputField;
}  // namespace Engine

namespace CheatTool {

/// Reads a field meant for whole numbers; anything else, an empty field too, is no number.
std::optional<int> ReadWholeNumber(const std::string& text);

/// The story section of the developer panel.
class AdventureCheat final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Three stars for every stage of the four chapters.
    void UnlockAllChapter();

    static constexpr int CHAPTERS = 4;
};

/// The currencies and materials section: fills or empties them all, or sets one stack, previewed as it is typed.
class ResourcesCheat final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Switches the kind between currencies and materials.
    void ChangeType();
    /// Adds `MAX_ASSET` of every currency and `MAX_ITEM` of every material of the catalogue.
    void SetMaxResources();
    /// Asks, then sets every currency and material to nothing.
    void ClearAllResources();
    static void ConfirmClear();
    /// Shows the stack that the fields describe, or an empty slot for an id the catalogue lacks.
    void ShowPreviewItem();
    /// Sets the stack that the fields describe to exactly its amount, never below zero.
    void ApplySetResource();

    static constexpr int MAX_ASSET = 999900;
    static constexpr int MAX_ITEM = 9999;

private:
    void OnEnabled() override;

    struct Entry {
        AssetType type;
        int id, value;
    };
    /// What the fields describe; nothing while one is empty or the catalogue lacks the id.
    std::optional<Entry> ReadEntry() const;

    Engine::Ref<XLQ::UI::AssetSlotView> previewAssetItem;
    Engine::Ref<Engine::ChoiceList> resourceTypeDropdown;
    Engine::Ref<Engine::InputField> resourceIdInputField, resourceValueInputField;
};

/// The tower section: sets the highest floor cleared, lower than before too.
class TowerCheat final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void ApplyCheat();

private:
    Engine::Ref<Engine::InputField> inputField;
};

/// The weapon section: unlocks a weapon type at the star and level typed.
class WeaponCheat final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ChangeWeaponType();
    void Apply();

    static constexpr int MAX_STAR = 4;
    static constexpr int MAX_LEVEL = 20;

private:
    Engine::Ref<Engine::ChoiceList> weaponTypeDropdown;
    Engine::Ref<Engine::InputField> weaponStarInputField, weaponLevelInputField;
};

}  // namespace CheatTool
