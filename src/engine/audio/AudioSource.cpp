/*
 * Keeps a list of the voices this source has started in the mixer and follows their progress by
 * its own clock. Play, PlayOneShot and Stop add or remove voices, the setters pass new settings on
 * to those running, and OnFrame retires the ones that have ended.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/time/Time.h"

namespace Engine {

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip)("volume", volume)("pitch", pitch)("loop", loop)("playOnEnable", playOnEnable);
    fields.Check(volume >= 0 && volume <= 1, "volume", "must be from 0 to 1");
    fields.Check(pitch >= 0, "pitch", "must not be negative");
    fields.Action("Play", this, &AudioSource::Play).Action("Stop", this, &AudioSource::Stop);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    AdjustVoices();
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    AdjustVoices();
}

void AudioSource::SetPitch(float value) {
    pitch = std::max(value, 0.0f);
    AdjustVoices();
}

void AudioSource::Play() {
    // At most one voice is not a one-shot, because Play removes it before starting the next.
    if (const auto playing = std::ranges::find(voices, false, &Voice::isOneShot); playing != voices.end()) {
        GetSystem<Mixer>().Stop(playing->channel);
        voices.erase(playing);
    }
    StartVoice(clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& shot) {
    StartVoice(shot, true);
}

void AudioSource::Stop() {
    for (const Voice& voice : voices) GetSystem<Mixer>().Stop(voice.channel);
    voices.clear();
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::OnFrame(float) {
    for (Voice& voice : voices) {
        voice.position += Time::RealDelta() * pitch;
        // A loop wraps instead of ending: position 2.5 in a sound of 2 seconds becomes 0.5. If
        // looping is switched off, the voice runs out its current lap.
        if (Loops(voice)) voice.position = std::fmod(voice.position, voice.length);
    }
    std::erase_if(voices, [](const Voice& voice) {
        const bool ended = voice.position >= voice.length;
        // The device runs a little behind the frames, so the last of the sound is still to be heard.
        if (ended) GetSystem<Mixer>().Release(voice.channel);
        return ended;
    });
}

// Sounds without length are refused, which covers the empty clip and keeps the wrap in OnFrame
// from dividing by zero.
void AudioSource::StartVoice(const AudioClip& sound, bool isOneShot) {
    // Not IsLive: a sibling that wakes before this component may already play through it.
    if (sound.Length() <= 0 || !IsEnabled() || !Owner().IsActive()) return;
    const auto channel = GetSystem<Mixer>().Start(sound, volume, pitch, loop && !isOneShot);
    voices.push_back({channel, sound.Length(), 0, isOneShot});
}

void AudioSource::AdjustVoices() {
    for (const Voice& voice : voices) GetSystem<Mixer>().Adjust(voice.channel, volume, pitch, Loops(voice));
}

}  // namespace Engine
