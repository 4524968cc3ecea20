#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;

/// A baked sound, or none. It is named by its source under `content/audio/`, without the ending:
/// "SoundAndMusic/SfxUI/Click". Copies share one clip, whose samples are read when it is first heard.
class AudioClip {
public:
    AudioClip() = default;

    /// No clip when there is none at `path`. A file that cannot be read throws.
    static AudioClip Find(std::string_view path);
    /// Every clip directly in `folder`, sorted by name; none when there is no such folder.
    static std::vector<AudioClip> AllIn(std::string_view folder);
    static AudioClip FromContent(const Node& node);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const AudioClip&) const = default;

    /// The last part of the path; empty for no clip.
    std::string Name() const;
    /// Seconds at pitch 1; 0 for no clip.
    float Length() const { return data ? data->length : 0; }

private:
    friend class Mixer;

    struct Data {
        std::filesystem::path file;
        float length = 0;
    };

    std::shared_ptr<const Data> data;
};

}  // namespace Engine
