#pragma once

#include "data/stats/DamageResult.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class AnimatorGraph;
class WorldText;
}  // namespace Engine

namespace XLQ::Combat {

class CharacterComponenManager;

/// One floating number over a unit or a pickup: damage, a critical hit, "Block", "Miss", a heal or loot. It is a
/// pooled copy: a log call places and shows it, it plays its graph's trigger, and it switches itself off `timeLife`
/// seconds later, which gives it back to the pool. Two logs in one frame are two copies.
class CombatTextLog final : public Engine::Component {
public:
    static constexpr std::string_view DAMGE_LOG_FORMAT = "-{0}";
    static constexpr std::string_view NORMAL_CLIP = "Normal";
    static constexpr std::string_view CRIT_CLIP = "Crit";
    static constexpr std::string_view HEAL_CLIP = "Heal";
    static constexpr std::string_view MISS = "Miss";
    static constexpr std::string_view LOOT = "+{0}";
    static constexpr std::string_view BLOCK = "Block";
    static constexpr std::string_view HEAL_LOG_FORMAT = "+{0}";

    /// `animator`, `textLog`, the looks `normalFontAsset`, `critFontAsset` and `healFontAsset`, and `timeLife`.
    void Describe(Engine::Fields& fields) override;

    /// Over the unit's head: "Block", else "Miss", else the hit points lost without their fraction.
    void LogDamageResult(const DamageResult& damageResult, CharacterComponenManager& character);
    void LogHealResult(int value, CharacterComponenManager& character);
    /// At a pickup's world position.
    void LogLoot(int value, Engine::Vec2 position);
    void DisableObject();

    /// What the text shows now.
    const std::string& Text() const;

private:
    void OnEnabled() override;
    void Show(Engine::Vec2 position, std::string text, const Engine::TextStyle& font, std::string_view trigger);

    Engine::Ref<Engine::AnimatorGraph> animator;
    Engine::Ref<Engine::WorldText> textLog;
    Engine::TextStyle normalFontAsset, critFontAsset, healFontAsset;
    float timeLife = 0.8f;  ///< Seconds the text is shown.
};

}  // namespace XLQ::Combat
