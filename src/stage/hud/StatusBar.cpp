/*
 * Shows one unit's health as the width of a sprite that trails its head, and times its own
 * release. GetTargetCharacter binds the unit and listens for its death; health changes slide the
 * width and set elapsed back to 0; OnFrame moves the bar and adds to elapsed until it passes
 * existTime. ReleaseTarget then drops the listener and the target and raises onRelease, and the
 * bar hides.
 */
#include "stage/hud/StatusBar.h"

#include <algorithm>
#include <string>

#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterComponenManager.h"
#include "engine/content/Fields.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TextView.h"

namespace XLQ::Gameplay {
namespace {

/// Seconds left to show a bar that its unit's death has drained.
constexpr float SHOWN_AFTER_DEATH = 0.5f;
/// Units of width below which the bar is empty.
constexpr float EMPTY = 0.001f;

}  // namespace

void StatusBar::Describe(Engine::Fields& fields) {
    fields.Required("rectHealthBar", rectHealthBar)("fullSizeBar", fullSizeBar)("txtLevel", txtLevel)(
        "tweenDuration", tweenDuration)("existTime", existTime);
}

void StatusBar::GetTargetCharacter(Combat::CharacterComponenManager& unit) {
    healBarTweener.Kill();
    SetWidth(fullSizeBar.x);
    target = unit;
    unit.StatManager().AddRunOutOfHealthListener(Engine::Handler<>(this, &StatusBar::OnTargetOutOfHealth));
    FollowTarget();
    if (txtLevel) txtLevel->SetText("L.v " + std::to_string(unit.StatManager().SpawnedLevel()));
    elapsed = 0;
    SetActive(true);
}

void StatusBar::UpdatePlayerHealthView(float currentHealth, float maxHealth) {
    elapsed = 0;
    // A full width of 2 at 30 of 120 health gives 0.5; a maximum of 0 or less counts as empty,
    // which avoids the division.
    const float to = maxHealth > 0 ? fullSizeBar.x * currentHealth / maxHealth : 0;
    healBarTweener.Kill();
    healBarTweener = Engine::Tween::Value(*this, rectHealthBar->Size().x, to, tweenDuration,
                                          [this](float width) { SetWidth(width); });
}

void StatusBar::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void StatusBar::OnFrame(float dt) {
    FollowTarget();
    elapsed += dt;
    if (elapsed > existTime) {
        ReleaseTarget();
        SetActive(false);
    }
}

void StatusBar::FollowTarget() {
    if (target) GetTransform().SetPosition(target->CharacterBody().HeadPosition());
}

void StatusBar::OnTargetOutOfHealth() {
    healBarTweener.Kill();
    healBarTweener = Engine::Tween::Value(*this, rectHealthBar->Size().x, 0.0f, tweenDuration,
                                          [this](float width) { SetWidth(width); });
    // With an existTime of 5, elapsed jumps to 4.5: the 0.2 s drain can finish before the bar
    // hides.
    elapsed = existTime - SHOWN_AFTER_DEATH;
}

void StatusBar::ReleaseTarget() {
    if (target)
        target->StatManager().RemoveRunOutOfHealthListener(Engine::Handler<>(this, &StatusBar::OnTargetOutOfHealth));
    target = nullptr;
    // The handlers are moved out before they run, so one added during the call is kept for the
    // next release.
    const auto released = std::exchange(onRelease, {});
    released.Raise();
}

void StatusBar::SetWidth(float width) {
    // A size of 0 would draw the sprite at its own size: an empty bar is not drawn at all.
    rectHealthBar->SetEnabled(width > EMPTY);
    rectHealthBar->SetSize({std::max(width, EMPTY), fullSizeBar.y});
}

}  // namespace XLQ::Gameplay
