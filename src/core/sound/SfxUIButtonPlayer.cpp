/*
 * Hooks the click sound to a button at start, and looks up the sound manager at each click, since
 * it may have been replaced in between.
 */
#include "core/sound/SfxUIButtonPlayer.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"

void SfxUIButtonPlayer::Describe(Engine::Fields& fields) {
    fields("sfxUi", sfxUi)("button", button);
}

void SfxUIButtonPlayer::OnStarted() {
    if (!button) button = GetComponent<Engine::Button>();
    if (!button) button = Owner().AddComponent<Engine::Button>();
    button->onClick.Add(this, [this] { SoundManager::Instance().PlaySfxUI(sfxUi); });
}
