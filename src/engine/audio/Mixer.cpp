/*
 * Plays clips through one OpenAL device, held in `Output` from a successful `OpenDevice` until the
 * mixer goes. `Start` finds or fills a buffer with the clip's samples, claims a source, sets it up
 * and plays it; the channel it returns is that source's name. A source can be claimed again only
 * when its caller has given it back and it has gone silent. Sounds of the same clip share a
 * buffer, and silent long clips are dropped when another long one has to be read.
 */
#include "engine/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/SoundFile.h"

namespace Engine {
namespace {

bool IsSounding(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

/// An open device, with the sources and buffers made on it. A channel is the name of a source.
class Mixer::Output {
public:
    // Takes over both handles. The `al` calls act on the current context, so it is made current
    // before any source or buffer exists.
    Output(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
    }
    Output(const Output&) = delete;

    ~Output() {
        // Sources go first, since OpenAL refuses to delete a buffer that is still attached to one.
        // The context must likewise be gone before its device can close.
        for (const Source& source : sources) alDeleteSources(1, &source.name);
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    void SetPaused(bool paused) { paused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device); }

    /// Clips are baked uncompressed, so that even a piece of music is ready within a frame or so.
    ALuint BufferOf(const AudioClip& clip) {
        // The key compares by address, and holding the pointer keeps that address from passing to
        // another clip.
        if (const auto found = buffers.find(clip.data); found != buffers.end()) return found->second;
        if (clip.data->length >= LongClip) ReleaseSilentLongClips();

        // An unreadable file throws here, before a buffer is made or an entry added, so a later
        // call tries again.
        SoundFile file(clip.data->file);
        const auto samples = file.ReadAll();
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        // The size is in bytes: 44100 stereo frames are 88200 samples, or 176400 bytes. OpenAL
        // copies them, so the vector may go.
        alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(samples[0])), file.SampleRate());
        return buffers[clip.data] = buffer;
    }

    std::size_t HeldClips() const { return buffers.size(); }

    /// Gives 0 when the device has no more sources.
    ALuint Claim() {
        for (Source& source : sources) {
            // A released source may still be ringing out, and a silent one may still be its
            // caller's; neither can be taken.
            if (source.claimed || IsSounding(source.name)) continue;
            source.claimed = true;
            return source.name;
        }
        ALuint name = 0;
        alGenSources(1, &name);
        // A failed `alGenSources` leaves the name at 0, which is also `Channel::None`.
        if (name != 0) sources.push_back({name, true});
        return name;
    }

    // The name must come from `Claim`. Sources stay in the list until the device closes, so it is
    // found there.
    void Release(ALuint name) { std::ranges::find(sources, name, &Source::name)->claimed = false; }

private:
    struct Source {
        ALuint name;
        bool claimed;
    };

    /// A piece of music holds megabytes of samples: only those that are sounding keep theirs, or every tune heard
    /// in a long session would stay.
    static constexpr float LongClip = 10;

    void ReleaseSilentLongClips() {
        for (auto entry = buffers.begin(); entry != buffers.end();) {
            const ALuint buffer = entry->second;
            const auto holds = [&](const Source& source) {
                ALint attached = 0;
                alGetSourcei(source.name, AL_BUFFER, &attached);
                return static_cast<ALuint>(attached) == buffer;
            };
            const bool sounding = std::ranges::any_of(
                sources, [&](const Source& source) { return holds(source) && IsSounding(source.name); });
            // Uses the same limit as `BufferOf`: a length of 9.9 always stays, while one of 10
            // stays only as long as a source plays it.
            if (entry->first->length < LongClip || sounding) {
                ++entry;
                continue;
            }
            // Sources that have finished keep their buffer attached, which would make the deletion
            // fail.
            for (const Source& source : sources)
                if (holds(source)) alSourcei(source.name, AL_BUFFER, 0);
            alDeleteBuffers(1, &buffer);
            entry = buffers.erase(entry);
        }
    }

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Source> sources;
    std::map<std::shared_ptr<const AudioClip::Data>, ALuint> buffers;
};

Mixer::Mixer() = default;
// Defined here because `unique_ptr` needs the whole of `Output` to delete it, and the header only
// declares it.
Mixer::~Mixer() = default;

bool Mixer::OpenDevice() {
    if (output) return true;
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;

    // Sounds have no place in space, and many at once must not clip.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    // `Output` owns the device only once it is built, so without a context the device is closed by
    // hand.
    if (ALCcontext* context = alcCreateContext(device, attributes))
        output = std::make_unique<Output>(device, context);
    else
        alcCloseDevice(device);
    return output != nullptr;
}

std::size_t Mixer::HeldClips() const {
    return output ? output->HeldClips() : 0;
}

void Mixer::SetPaused(bool paused) {
    if (output) output->SetPaused(paused);
}

Mixer::Channel Mixer::Start(const AudioClip& clip, float volume, float pitch, bool loop) {
    if (!output || !clip) return Channel::None;
    // Comes before `Claim` because it may throw, and a source claimed by then would never be given
    // back.
    const ALuint buffer = output->BufferOf(clip);
    const ALuint source = output->Claim();
    if (source == 0) return Channel::None;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before playing, so that the sound does not begin with the settings of the source's last
    // one.
    Adjust(Channel{source}, volume, pitch, loop);
    alSourcePlay(source);
    return Channel{source};
}

void Mixer::Adjust(Channel channel, float volume, float pitch, bool loop) {
    if (channel == Channel::None) return;
    const auto source = static_cast<ALuint>(channel);
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop);
}

void Mixer::Stop(Channel channel) {
    if (channel != Channel::None) alSourceStop(static_cast<ALuint>(channel));
    Release(channel);
}

void Mixer::Release(Channel channel) {
    if (channel != Channel::None) output->Release(static_cast<ALuint>(channel));
}

}  // namespace Engine
