/*
 * Reads 16-bit samples through libsndfile, whose handle stays open from the constructor to the
 * destructor.
 */
#include "engine/audio/SoundFile.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <stdexcept>

namespace Engine {

SoundFile::SoundFile(const std::filesystem::path& path) {
    SF_INFO info{};
    file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
    if (info.channels > 2) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sf_close(file);
        throw std::runtime_error(fmt::format("{}: a sound must be mono or stereo", path.string()));
    }
    frames = info.frames;
    channels = info.channels;
    sampleRate = info.samplerate;
}

SoundFile::~SoundFile() {
    sf_close(file);
}

std::vector<std::int16_t> SoundFile::ReadAll() {
    std::vector<std::int16_t> samples(frames * channels);
    // Cuts off what could not be read: 1000 stereo frames get room for 2000 samples, and if only
    // 900 arrive, 1800 remain.
    samples.resize(sf_readf_short(file, samples.data(), frames) * channels);
    return samples;
}

}  // namespace Engine
