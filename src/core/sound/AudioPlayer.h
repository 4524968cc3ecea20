#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/time/Tween.h"

/// One authored sound source that follows the effects mute switch: it plays only while effects are heard, and stops
/// when they are muted. A weapon skill's long sound is one.
class AudioPlayer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// From 0 to 1.
    float Volume() const { return audioSource->Volume(); }
    void SetVolume(float value) { audioSource->SetVolume(value); }

    void Play();
    void Stop();
    /// Sets the volume to `from` and moves it to `to` over `duration` seconds.
    void FadeVolume(float from, float to, float duration);

private:
    void OnCreated() override;
    /// It hears the switch from its creation until it is first disabled, and not again after that.
    void OnDisabled() override;
    void OnSoundToggled(bool isMuted);

    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Tween fade;
};
