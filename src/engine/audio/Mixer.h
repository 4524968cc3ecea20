#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/System.h"

namespace Engine {

/// The way to the sound device. Nothing is heard until `OpenDevice` succeeds, and nothing in the game can tell: game
/// code plays through an `AudioSource`, which keeps its own time.
class Mixer final : public System {
public:
    /// One sound being played. `None` may be passed wherever a channel may, and does nothing.
    enum class Channel : unsigned { None };

    Mixer();
    ~Mixer() override;

    /// Returns whether there is a device to play on.
    bool OpenDevice();
    /// Holds every sound where it is.
    void SetPaused(bool paused);
    /// How many clips the device holds the samples of.
    std::size_t HeldClips() const;

    /// The channel is the caller's until it is stopped or released. It is `None` without a device or a free channel.
    Channel Start(const AudioClip& clip, float volume, float pitch, bool loop);
    void Adjust(Channel channel, float volume, float pitch, bool loop);
    void Stop(Channel channel);
    /// Gives the channel back but lets its sound ring out.
    void Release(Channel channel);

private:
    class Output;
    std::unique_ptr<Output> output;
};

}  // namespace Engine
