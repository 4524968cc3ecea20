#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

/// The small pieces of the weapon page.
namespace XLQ::Entry::Weapon {

/// One button of the row of weapon types. Button i stands for the hero's i-th usable type.
class BtnSelectWeaponType final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// A press calls the listener with the button's place among its siblings.
    void SetListener(std::function<void(int)> listener);
    void SetIcon(Engine::Sprite icon);
    void EnableLock(bool isEnable);
    /// Highlighted, the button grows and, given one, the highlight frame moves under it.
    void EnableHighlight(bool isEnable, Engine::UiRect* highlight);
    bool IsLocked() const;

private:
    void OnCreated() override;
    void Click();

    Engine::Ref<Engine::UiRect> rectTrans;
    Engine::Ref<Engine::UiImage> weaponIcon;
    Engine::Ref<Engine::SceneObject> locker;
    Engine::Vec2 highlightSize{100, 100}, normalSize{80, 80};
    Engine::Vec2 highlightScale{1.2f, 1.2f}, normalScale{1, 1};
    std::vector<std::function<void(int)>> onSelectWeaponIndex;
};

/// The skill that comes with the chosen weapon type.
class WeaponSkillInfoPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void ShowWeaponSkillInfo(Engine::Sprite icon, const std::string& skillName, const std::string& skillDesc);

private:
    Engine::Ref<Engine::UiImage> imgSkillIcon;
    Engine::Ref<Engine::UiText> txtSkillName, txtSkillDesc;
};

/// One stat of the weapon: its name, its value now and what the next upgrade makes of it.
class StatWeaponDisplayComponent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetContent(const std::string& title, const std::string& statBefore, const std::string& statAfter);
    const std::string& After() const;

private:
    Engine::Ref<Engine::UiText> statTitleTxt, statBeforeTxt, statAfterTxt;
};

}  // namespace XLQ::Entry::Weapon
