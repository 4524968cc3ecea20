#pragma once

#include <string>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace Engine {
class Slider;
class Toggle;
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Gameplay {

/// One part of the stage's dashboard, which the stage pushes values into. The story menu's mission box and the
/// story's victory panel use the same parts.
class IViewModule {
public:
    virtual ~IViewModule() = default;
    virtual void EnableView(bool isEnable) = 0;
    /// Moves the part to this place among its siblings: the victory panel lists the met targets first. Only the
    /// mission lines support it; the others throw.
    virtual void SetSiblingIndex(int index) = 0;
};

/// Shared by the parts that show or hide their own object.
class ViewModule : public Engine::Component, public IViewModule {
public:
    void EnableView(bool isEnable) override;
    void SetSiblingIndex(int index) override;
};

/// Seconds as minutes:seconds with two digits each; whole hours are dropped (3725 s shows "02:05").
std::string FormatStageTime(int seconds);

/// The stage's elapsed time, or the tower's time left, and the time target of a story stage.
class TimeView final : public ViewModule {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateGameTimer(int timePassInsec);
    /// Also shows the target's text.
    void ShowTimeTarget(int targetInSec);

private:
    Engine::Ref<Engine::UiText> timerText, timeTargetText;
};

/// Kills against the target, "3/10".
class KillView final : public ViewModule {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateKillsView(int kills, int target);
    /// The line at the start of a stage: "0/10".
    void ShowTargetKills(int target);

private:
    Engine::Ref<Engine::UiText> missionKillsText;
};

/// Souls collected against the target.
class SoulView final : public ViewModule {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateMissionSoulView(int soul, int target);
    void ShowTargetSoul(int target);

private:
    Engine::Ref<Engine::UiText> missionSoulText;
};

/// Tokens collected against the target.
class TokenView final : public ViewModule {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdateMissionTokenView(int token, int target);
    void ShowTargetToken(int target);

private:
    Engine::Ref<Engine::UiText> missionTokenText;
};

/// One lit lamp for each life left; lamps beyond the lives are dark.
class LifeView final : public ViewModule {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSiblingIndex(int index) override;
    void UpdatePlayerLifeView(int life);

private:
    std::vector<Engine::Ref<Engine::Toggle>> lifeSlots;
};

/// The hero's health as a slider that glides to each new value in 0.2 s, with its handle shown while it moves.
class HealthView : public ViewModule {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSiblingIndex(int index) override;
    virtual void UpdatePlayerHealthView(float currentHealth, float maxHealth);

protected:
    static constexpr float SLIDE_TIME = 0.2f;

    Engine::Tween healSliderTweener;

private:
    Engine::Ref<Engine::Slider> playerHealthSlider;
    Engine::Ref<Engine::SceneObject> handle;
};

/// The hero's health as a bar that fills from the left, with the numbers on it when it has a label.
class HealthBar final : public HealthView {
public:
    void Describe(Engine::Fields& fields) override;
    void UpdatePlayerHealthView(float currentHealth, float maxHealth) override;

private:
    Engine::Ref<Engine::UiImage> progress;
    Engine::Ref<Engine::UiText> label;
};

/// A row of the loot picked up, one slot for each stack. Slots are never taken away: loot only grows.
class LootItemsView final : public ViewModule {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSiblingIndex(int index) override;
    void UpdateLootItemsView(const std::vector<Data::AssetStruct>& lootItems);
    /// The slot at `index`, made from the template when it is the next one.
    UI::AssetSlotView& GetSlotView(int index);
    int SlotCount() const { return static_cast<int>(assetSlotViews.size()); }

private:
    Engine::Ref<Engine::UiRect> slotParent;
    Engine::Template assetSlotView;  ///< What each slot is made from.
    std::vector<Engine::Ref<UI::AssetSlotView>> assetSlotViews;
    bool isUpdateSizeView = false;
    float sizePerSlotView = 0;
    float spacing = 34;
};

}  // namespace XLQ::Gameplay
