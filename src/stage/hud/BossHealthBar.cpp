/*
 * Drives a boss's health bar from the events of the unit it is given. SetTarget shows the bar,
 * subscribes to the unit's hit and out-of-health events and starts the entrance; from then on hits
 * move the fill and the death starts the exit. Fill changes after the entrance go through FillTo
 * and movement through Slide, and each of these stops its own previous tween before starting
 * another.
 */
#include "stage/hud/BossHealthBar.h"

#include "combat/IComponentManager.h"
#include "combat/stats/CharacterStatManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace XLQ::Gameplay {
namespace {

constexpr float ENTRANCE_DELAY = 1, SLIDE_TIME = 1, FILL_TIME = 0.5f, HIT_FILL_TIME = 0.2f;

}  // namespace

void BossHealthBar::Describe(Engine::Fields& fields) {
    fields.Required("progress", progress)("txtBossName", txtBossName)("imgBossAvatar", imgBossAvatar)(
        "showPosY", showPosY)("hidePosY", hidePosY);
}

void BossHealthBar::SetBossInfo(const std::string& bossName, Engine::Sprite bossAva) {
    if (txtBossName) txtBossName->SetText(bossName);
    if (imgBossAvatar) {
        imgBossAvatar->SetSprite(bossAva);
        // The frame waits with a clear face; a boss's own is shown as drawn.
        imgBossAvatar->SetColor(Engine::Color{});
    }
}

void BossHealthBar::SetTarget(Combat::IComponentManager& character) {
    Owner().SetActive(true);
    componentManager = character;
    auto& stats = character.StatManager();
    stats.AddOnHitListener(Engine::Handler<int>(this, &BossHealthBar::OnTargetBeHit));
    progress->SetFillAmount(0);
    // The fill-in is not the running fill tween: a hit in the first moments fills beside it.
    Engine::Tween::Value(*this, 0.0f, 1.0f, FILL_TIME, [image = progress](float value) {
        image->SetFillAmount(value);
    }).Delayed(ENTRANCE_DELAY);
    Slide(hidePosY, showPosY, ENTRANCE_DELAY);
    stats.AddRunOutOfHealthListener(Engine::Handler<>(this, &BossHealthBar::OnTargetOutOfHealth));
}

void BossHealthBar::OnTargetBeHit(int /*priority*/) {
    // The event carries no health, so the current rate is read from the unit.
    if (componentManager) FillTo(componentManager->StatManager().HealthRate(), HIT_FILL_TIME);
}

void BossHealthBar::UpdatePlayerHealthView(int current, int max) {
    // The cast keeps the fraction, so 50 of 200 gives 0.25; a maximum of 0 gives an empty bar
    // instead of a division by zero.
    FillTo(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0, HIT_FILL_TIME);
}

void BossHealthBar::OnTargetOutOfHealth() {
    Slide(showPosY, hidePosY, ENTRANCE_DELAY);
    // The object stays active until the slide is over, 2 s after the death with the delay
    // included; switching it off sooner would hide the exit.
    slide = slide.OnComplete([this] { Owner().SetActive(false); });
}

void BossHealthBar::FillTo(float fill, float seconds) {
    tweener.Kill();
    // Starting from the fill now shown lets a second hit within 0.2 s carry on from there without
    // a jump.
    tweener = Engine::Tween::Value(*this, progress->FillAmount(), fill, seconds,
                                   [image = progress](float value) { image->SetFillAmount(value); });
}

void BossHealthBar::Slide(float fromY, float toY, float delay) {
    slide.Kill();
    auto& rect = *GetComponent<Engine::UiRect>();
    const float x = rect.AnchoredPosition().x;
    // The tween is delayed, so the start height is set at once; otherwise the bar would spend the
    // delay wherever it last stood.
    rect.SetAnchoredPosition({x, fromY});
    slide = Engine::Tween::Value(*this, fromY, toY, SLIDE_TIME, [rect = GetComponent<Engine::UiRect>(), x](float y) {
                rect->SetAnchoredPosition({x, y});
            }).Delayed(delay);
}

}  // namespace XLQ::Gameplay
