#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/stats/HeroAttributeSet.h"
#include "engine/scene/Component.h"

class CpUpdateEvent;

namespace Engine {
class Button;
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Heroes {

/// The hero carousel that several menu screens carry: one hero at a time, in the costume on the menu's figure, with
/// their name and portrait, and their combat power, or, while locked, a lock, the price that unlocks them and a short
/// try-out. Stepping to an unlocked hero makes them the player's hero; the owning screen hears every step through its
/// one listener. Combat power follows `CpUpdateEvent`.
class UiSelectHero final : public Engine::Component {
public:
    static constexpr std::string_view CP_FORMAT = "CP <color=#FFC300FF>{}</color>";
    static constexpr int TRY_TOWER_LEVEL = 3;

    void Describe(Engine::Fields& fields) override;

    /// Finds its parts among its children; runs once, and again does nothing.
    void Init();
    /// Shows the player's selected hero.
    void OnShow();
    /// Shows that hero's name and portrait, and the figure in that costume.
    void ShowModel(int heroId, int skinId);
    void ShowHeroStatus(int heroId);
    void ShowHeroCp(int heroId);
    /// Both arrows: with two heroes either shows the other.
    void OnSwitchCharacter(bool isNext);
    void OnClickUnlock();
    void OnClickTry();
    /// The one listener of hero switches; a new one replaces the old.
    void AddOnSwitchCharacterListener(std::function<void(int)> listener) { onShowCharacter = std::move(listener); }

    int CurrentHeroId() const { return currHeroId; }
    /// The loadout of a try-out with that hero: every weapon they can use at its first level, the first in hand.
    static HeroAttributeSet TryOutLoadout(int heroId);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnCpUpdate(const CpUpdateEvent& event);
    void UnlockCurrentHero();

    Engine::Ref<Engine::Button> btnNext, btnPrev, btnUnlock, btnTry;
    Engine::Ref<Engine::UiImage> imgAvatar;
    Engine::Ref<Engine::UiText> txtName, txtCp;
    Engine::Ref<Engine::UiRect> modelAnchor;
    Engine::Ref<UI::AssetSlotView> assetSlotView;
    Engine::Ref<Engine::SceneObject> iconLock;
    std::vector<int> listHeroIds;
    int currHeroId = 0;
    bool isInit = false;
    std::function<void(int)> onShowCharacter;
};

}  // namespace XLQ::Entry::Heroes
