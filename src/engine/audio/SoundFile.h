#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct sf_private_tag;

namespace Engine {

/// A mono or stereo sound file, open for reading.
class SoundFile {
public:
    /// Throws `std::runtime_error` when the file is not such a sound.
    explicit SoundFile(const std::filesystem::path& path);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }

    /// All samples, with the channels interleaved.
    std::vector<std::int16_t> ReadAll();

private:
    sf_private_tag* file = nullptr;
    std::int64_t frames = 0;
    int channels = 0, sampleRate = 0;
};

}  // namespace Engine
