#include "combat/text/CombatTextLog.h"

#include <fmt/format.h>

#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/GameStatic.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/NameHash.h"
#include "engine/content/Fields.h"
#include "engine/render/TextView.h"

namespace XLQ::Combat {

namespace {

/// The formats hold "{0}", which fmt reads as its first argument.
std::string Format(std::string_view format, long long value) {
    return fmt::format(fmt::runtime(format), value);
}

}  // namespace

void CombatTextLog::Describe(Engine::Fields& fields) {
    fields("animator", animator)("textLog", textLog)("normalFontAsset", normalFontAsset)(
        "critFontAsset", critFontAsset)("healFontAsset", healFontAsset)("timeLife", timeLife);
}

void CombatTextLog::OnEnabled() {
    // The pool switches a new copy on and off once; that timer must not cut the copy's first real use short.
    CancelCalls(GameStatic::disableObject);
    if (timeLife > 0) CallLater(GameStatic::disableObject, timeLife, [this] { DisableObject(); });
}

void CombatTextLog::DisableObject() {
    Owner().SetActive(false);
}

const std::string& CombatTextLog::Text() const {
    return textLog->Text();
}

void CombatTextLog::LogDamageResult(const DamageResult& damageResult, CharacterComponenManager& character) {
    const Engine::Vec2 head = character.CharacterBody().HeadPosition();
    if (damageResult.isBlocked)
        Show(head, std::string(BLOCK), normalFontAsset, NORMAL_CLIP);
    else if (damageResult.isMiss)
        Show(head, std::string(MISS), normalFontAsset, NORMAL_CLIP);
    else if (damageResult.isCrit)
        Show(head, Format(DAMGE_LOG_FORMAT, static_cast<long long>(damageResult.value)), critFontAsset, CRIT_CLIP);
    else
        Show(head, Format(DAMGE_LOG_FORMAT, static_cast<long long>(damageResult.value)), normalFontAsset, NORMAL_CLIP);
}

void CombatTextLog::LogHealResult(int value, CharacterComponenManager& character) {
    Show(character.CharacterBody().HeadPosition(), Format(HEAL_LOG_FORMAT, value), healFontAsset, HEAL_CLIP);
}

void CombatTextLog::LogLoot(int value, Engine::Vec2 position) {
    Show(position, Format(LOOT, value), normalFontAsset, NORMAL_CLIP);
}

void CombatTextLog::Show(Engine::Vec2 position, std::string text, const Engine::TextStyle& font,
                         std::string_view trigger) {
    GetTransform().SetPosition(position);
    Owner().SetActive(true);
    textLog->SetText(text);
    textLog->SetStyle(font);
    if (animator) animator->SetTrigger(Engine::HashName(trigger));
}

}  // namespace XLQ::Combat
