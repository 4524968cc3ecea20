#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. It falls silent when disabled or deactivated, and takes no
/// new sound until that is over. Sounds run in real frame time, whatever the time scale, with or without a device.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    const AudioClip& Clip() const { return clip; }
    /// What is playing goes on; the next `Play` uses the new clip.
    void SetClip(AudioClip value) { clip = std::move(value); }
    /// Applies to the source's own clip, never to a one-shot.
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    /// From 0 to 1. Like the pitch, it also applies to what is playing already.
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The speed of playing: 0.5 takes twice as long, an octave lower, and 0 holds the sound.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    /// Starts the clip, from its beginning if it was playing.
    void Play();
    /// Plays `shot` once, over whatever else is playing. No clip is no error.
    void PlayOneShot(const AudioClip& shot);
    /// Stops the clip and all one-shots.
    void Stop();
    /// Whether the clip or a one-shot is playing.
    bool IsPlaying() const { return !voices.empty(); }

private:
    struct Voice {
        Mixer::Channel channel;
        float length;
        float position;
        bool isOneShot;
    };

    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnFrame(float dt) override;

    void StartVoice(const AudioClip& sound, bool isOneShot);
    void AdjustVoices();
    bool Loops(const Voice& voice) const { return loop && !voice.isOneShot; }

    AudioClip clip;
    float volume = 1, pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    std::vector<Voice> voices;
};

}  // namespace Engine
