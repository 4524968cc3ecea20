/*
 * Runs the loading cover as a chain of steps: fade in, hold, action, short pause and fade out, or,
 * for hiding, fade out and then the action. `fade` and `holding` refer to the step under way, and
 * `ShowLoading` stops both before it starts a new chain. The picture and tip are set apart from
 * that chain.
 */
#include "core/covers/LoadingCover.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

using namespace Engine;

namespace UI::ScreenCover {
namespace {

/// Between the action and the fade-out, so that what the action changed has been drawn once behind the cover.
constexpr float SETTLE = 0.1f;

}  // namespace

void LoadingCover::Describe(Fields& fields) {
    fields.Required("canvasGroup", canvasGroup).Required("imageLoading", imageLoading).Required("textTip", textTip);
    fields("fadeDuration", fadeDuration);
}

void LoadingCover::OnCreated() {
    // The type can be set while the object is still switched off and not yet created; the flag
    // keeps the default from replacing that choice.
    if (!hasContent) SetLoadingContentType(LoadingContentType::Default);
}

void LoadingCover::ShowLoading(bool isEnable, std::function<void()> onLoading, float fakeTime,
                               bool isAutoFadeOutAfterTrigger) {
    // Both have to stop: an old fade would start its hold on completion, and an old hold would run
    // its action and fade out the new cover.
    fade.Kill();
    holding.Stop();
    if (isEnable) {
        // Set before the object is switched on, so the picture does not flash at full strength.
        SetAlpha(0);
        Owner().SetActive(true);
        SoundManager::Instance().StopSceneMusic();
        FadeTo(1, [this, onLoading = std::move(onLoading), fakeTime, isAutoFadeOutAfterTrigger] {
            holding = StartRoutine(Hold(onLoading, fakeTime, isAutoFadeOutAfterTrigger));
        });
    } else {
        // Hiding starts from the full picture, even if the cover was off or half faded.
        SetAlpha(1);
        Owner().SetActive(true);
        FadeTo(0, [this, onLoading = std::move(onLoading)] {
            if (onLoading) onLoading();
            Owner().SetActive(false);
        });
    }
}

// The action is taken by value, so the routine keeps its own copy across the waits.
Routine LoadingCover::Hold(std::function<void()> onLoading, float fakeTime, bool isAutoFadeOutAfterTrigger) {
    // A negative time, such as the default of -1 in `ScreenCover::ShowLoading`, goes straight to
    // the action.
    if (fakeTime >= 0) co_await RealSeconds(fakeTime);
    if (onLoading) onLoading();
    if (!isAutoFadeOutAfterTrigger) co_return;
    co_await RealSeconds(SETTLE);
    FadeTo(0, [this] { Owner().SetActive(false); });
}

void LoadingCover::FadeTo(float alpha, std::function<void()> done) {
    fade = Tween::Value(*this, canvasGroup->Alpha(), alpha, fadeDuration, [this](float value) { SetAlpha(value); })
               .Eased(Ease::Linear)
               .InRealTime()
               .OnComplete(std::move(done));
}

void LoadingCover::SetAlpha(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

void LoadingCover::SetLoadingContentType(LoadingContentType type) {
    // Set before the config is looked up, so a call counts even when there is no config.
    hasContent = true;
    const auto* config = ConfigAssetRegistry::LoadingContentConfig();
    if (!config) return;
    const LoadingContent& content = config->GetLoadingContent(type);
    // An unknown sprite name leaves the present picture in place, while the tip is replaced all
    // the same.
    if (const Sprite picture = Sprite::Find(content.texturePath)) imageLoading->SetSprite(picture);
    textTip->SetText(content.tipContent);
}

}  // namespace UI::ScreenCover
