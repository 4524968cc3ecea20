/*
 * Plays one source through the mute check of `SoundManager` and listens to its effects switch, so
 * that a sound already running stops when effects are muted. Unmuting does not resume it; that
 * takes a new `Play`.
 */
#include "core/sound/AudioPlayer.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"

void AudioPlayer::Describe(Engine::Fields& fields) {
    fields.Required("audioSource", audioSource);
}

void AudioPlayer::OnCreated() {
    SoundManager::OnToggleSound().Add(this, &AudioPlayer::OnSoundToggled);
}

void AudioPlayer::OnDisabled() {
    SoundManager::OnToggleSound().Remove(this, &AudioPlayer::OnSoundToggled);
}

void AudioPlayer::OnSoundToggled(bool isMuted) {
    if (isMuted && audioSource->IsPlaying()) audioSource->Stop();
}

void AudioPlayer::Play() {
    SoundManager::PlaySound(*audioSource);
}

void AudioPlayer::Stop() {
    audioSource->Stop();
}

void AudioPlayer::FadeVolume(float from, float to, float duration) {
    // The older fade has to end first, or both would write the volume.
    fade.Kill();
    SetVolume(from);
    fade = Engine::Tween::Value(*this, from, to, duration, [this](float volume) {
               SetVolume(volume);
           }).Eased(Engine::Ease::Linear);
}
