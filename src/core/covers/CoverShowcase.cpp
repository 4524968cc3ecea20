/*
 * Connects the buttons of a test scene to the static calls of the overlay and to the sound
 * manager. Callbacks given to the notice, the question and the loading cover write to `status`
 * through `Tell`, so their text appears when the cover is answered or its action fires, not when
 * the button is pressed. The sound and music handlers write theirs at once. The counters for
 * toasts and sounds live in the component and start from 0 with a new one.
 */
#include "core/covers/CoverShowcase.h"

#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

using namespace Engine;
using XLQ::Data::AssetStruct;

namespace UI::ScreenCover {
namespace {

/// Plays the value after the last one of its list, and names it.
template <class Sfx, class Play>
std::string PlayNext(int& played, Play play) {
    // `Sfx{}` just selects the overload of `EnumNames`; its value is not used.
    const auto names = EnumNames(Sfx{});
    // The counter keeps rising and the remainder wraps it: with 3 names, the counts 0, 1, 2, 3
    // pick the entries 0, 1, 2, 0. The list must not be empty, since its size is the divisor.
    const auto& next = names[played++ % names.size()];
    play(next.value);
    // Returned as a string of its own, because `next` refers into the local `names`.
    return std::string(next.name);
}

}  // namespace

void CoverShowcase::Describe(Fields& fields) {
    fields.Required("status", status);
    // The handlers are registered under strings, so renaming a method here does not change the
    // name it is registered by.
    fields.Action("ShowToast", this, &CoverShowcase::ShowToast);
    fields.Action("ShowNotice", this, &CoverShowcase::ShowNotice);
    fields.Action("ShowQuestion", this, &CoverShowcase::ShowQuestion);
    fields.Action("ShowStacked", this, &CoverShowcase::ShowStacked);
    fields.Action("ShowLoading", this, &CoverShowcase::ShowLoading);
    fields.Action("ShowBusy", this, &CoverShowcase::ShowBusy);
    fields.Action("ShowRewards", this, &CoverShowcase::ShowRewards);
    fields.Action("PreviewRewards", this, &CoverShowcase::PreviewRewards);
    fields.Action("PlayUiSound", this, &CoverShowcase::PlayUiSound);
    fields.Action("PlayHeroSound", this, &CoverShowcase::PlayHeroSound);
    fields.Action("PlayLevelSound", this, &CoverShowcase::PlayLevelSound);
    fields.Action("PlayFoeSound", this, &CoverShowcase::PlayFoeSound);
    fields.Action("PlayMenuMusic", this, &CoverShowcase::PlayMenuMusic);
    fields.Action("PlayStageMusic", this, &CoverShowcase::PlayStageMusic);
    fields.Action("StopMusic", this, &CoverShowcase::StopMusic);
    fields.Action("ToggleMusic", this, &CoverShowcase::ToggleMusic);
    fields.Action("ToggleSounds", this, &CoverShowcase::ToggleSounds);
}

void CoverShowcase::OnStarted() {
    // The bottom of the stack, as the menu's quit question is: the back key reaches it whenever nothing else is open.
    ApplicationHandler::AddBackPressListenner([this] { Tell("The back key reached the bottom"); }, Owner());
}

// The number makes successive toasts differ, so that one which cuts off another can be told from
// it.
void CoverShowcase::ShowToast() {
    ::ScreenCover::ShowToast("A lantern is lit: " + std::to_string(++toasts));
}

void CoverShowcase::ShowNotice() {
    ::ScreenCover::ShowNotify("The shrine is closed", "Come back when the moon is up. The monks are asleep.",
                              [this] { Tell("The notice was read"); });
}

void CoverShowcase::ShowQuestion() {
    ::ScreenCover::ShowConfirm(
        "Light the lantern?", "It burns until dawn and cannot be put out.", [this] { Tell("Accepted"); },
        [this] { Tell("Declined"); });
}

void CoverShowcase::ShowStacked() {
    // The order matters: the question adds its back-key listener after the notice, so the first
    // back press declines the question and the next one closes the notice.
    ShowNotice();
    ShowQuestion();
}

// The type is set first, so the picture is in place before the fade begins. With the default fade
// of 0.1 s the text appears about 2.1 s after the press, and the cover is gone about 0.2 s later.
void CoverShowcase::ShowLoading() {
    ::ScreenCover::Instance()->SetLoadingTextureType(LoadingContentType::Tower);
    ::ScreenCover::ShowLoading(
        true, [this] { Tell("Loaded behind the cover"); }, 2, true);
}

// Nothing here switches the cover off again; its own routine does so after ten waits of one
// second.
void CoverShowcase::ShowBusy() {
    ::ScreenCover::EnableProcessCover(true);
}

// The preview flag is left at its default of false, so this takes the path with the effect and the
// reward sound, while `PreviewRewards` passes true.
void CoverShowcase::ShowRewards() {
    // More than a row holds, as a big chest gives.
    ::ScreenCover::ShowClaimRewardsPanel({{AssetType::Asset, 1, 12500},
                                          {AssetType::Asset, 2, 40},
                                          {AssetType::Item, 3, 2},
                                          {AssetType::Item, 5, 10},
                                          {AssetType::Item, 7, 3},
                                          {AssetType::Item, 9, 1},
                                          {AssetType::Gear, 3101, 1},
                                          {AssetType::Gear, 5201, 1}});
}

void CoverShowcase::PreviewRewards() {
    ::ScreenCover::ShowClaimRewardsPanel({{AssetType::Item, 1, 5}, {AssetType::Gear, 5201, 2}}, true);
}

// The four sound buttons each have their own element of `sounds`, so stepping through one list
// does not move another.
void CoverShowcase::PlayUiSound() {
    Tell("Sound: " + PlayNext<SfxUI>(sounds[0], [](SfxUI sfx) { SoundManager::Instance().PlaySfxUI(sfx); }));
}

void CoverShowcase::PlayHeroSound() {
    Tell("Sound: " +
         PlayNext<SfxCharacter>(sounds[1], [](SfxCharacter sfx) { SoundManager::Instance().PlaySfxCharacter(sfx); }));
}

void CoverShowcase::PlayLevelSound() {
    Tell("Sound: " +
         PlayNext<SfxGameplay>(sounds[2], [](SfxGameplay sfx) { SoundManager::Instance().PlaySfxGameplay(sfx); }));
}

// Uses the last element of `sounds`; a further kind of sound needs a larger array.
void CoverShowcase::PlayFoeSound() {
    Tell("Sound: " + PlayNext<SfxEnemy>(sounds[3], [](SfxEnemy sfx) { SoundManager::Instance().PlaySfxEnemy(sfx); }));
}

void CoverShowcase::PlayMenuMusic() {
    SoundManager::Instance().PlaySceneMusic("Main");
    // Written whatever the sound manager did with the request, so it tells what was asked for, not
    // what is heard.
    Tell("Music of the menu");
}

void CoverShowcase::PlayStageMusic() {
    SoundManager::Instance().PlaySceneMusic("Gameplay");
    Tell("Music of a stage");
}

void CoverShowcase::StopMusic() {
    SoundManager::Instance().StopSceneMusic();
    Tell("No music");
}

void CoverShowcase::ToggleMusic() {
    SoundManager::ToggleMusicSetting();
    // Read back after the toggle, so the text gives the new state; `ToggleSounds` does the same.
    Tell(SoundManager::IsMuteMusic() ? "Music muted" : "Music on");
}

void CoverShowcase::ToggleSounds() {
    SoundManager::ToggleSoundSetting();
    Tell(SoundManager::IsMuteSound() ? "Sounds muted" : "Sounds on");
}

// Replaces the text that is there, so `status` holds just the latest report.
void CoverShowcase::Tell(const std::string& text) {
    status->SetText(text);
}

}  // namespace UI::ScreenCover
