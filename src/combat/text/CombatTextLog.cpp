#include "combat/text/CombatTextLog.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/GameStatic.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/NameHash.h"
#include "engine/content/Fields.h"
#include "engine/render/TextView.h"
#include "engine/time/Time.h"

namespace XLQ::Combat {

namespace {

/// The formats hold "{0}", which fmt reads as its first argument.
std::string Format(std::string_view format, long long value) {
    return fmt::format(fmt::runtime(format), value);
}

/// Where the last few numbers rose from, so that one that follows close on another at the same spot (two coins, a
/// quick pair of blows) stands above it instead of on it.
struct Placed {
    Engine::Vec2 position;
    double time = -1e9;
};
std::array<Placed, 8> recent;
std::size_t nextPlace = 0;
constexpr double STACK_SECONDS = 0.35;
constexpr float STACK_STEP = 0.5f;

Engine::Vec2 ClearOfRecent(Engine::Vec2 position) {
    const double now = Engine::Time::Now();
    for (bool moved = true; moved;) {
        moved = false;
        for (const Placed& placed : recent) {
            if (now - placed.time > STACK_SECONDS || now < placed.time) continue;
            if (std::abs(placed.position.x - position.x) < 1.5f && std::abs(placed.position.y - position.y) < 0.4f) {
                position.y = placed.position.y + STACK_STEP;
                moved = true;
            }
        }
    }
    recent[nextPlace] = {position, now};
    nextPlace = (nextPlace + 1) % recent.size();
    return position;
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
    GetTransform().SetPosition(ClearOfRecent(position));
    Owner().SetActive(true);
    textLog->SetText(text);
    textLog->SetStyle(font);
    if (animator) animator->SetTrigger(Engine::HashName(trigger));
}

}  // namespace XLQ::Combat
