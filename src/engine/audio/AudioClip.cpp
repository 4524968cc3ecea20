/*
 * Finds baked sounds by path and keeps each one found, so later requests share its data. Content
 * fields and folder listings go through the same lookup.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <map>

#include "engine/audio/SoundFile.h"
#include "engine/content/Node.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr const char* ENDING = ".wav";

struct KnownClips final : System {
    std::map<std::string, AudioClip, std::less<>> byPath;
};

std::filesystem::path Baked(const std::filesystem::path& path) {
    return Runtime::Current().Options().bakedFolder / "audio" / path;
}

}  // namespace

AudioClip AudioClip::Find(std::string_view path) {
    auto& known = GetSystem<KnownClips>().byPath;
    if (const auto found = known.find(path); found != known.end()) return found->second;

    const auto file = Baked(std::string(path) + ENDING);
    // A miss is not remembered, so the disk is asked again the next time.
    if (!std::filesystem::is_regular_file(file)) return {};
    AudioClip clip;
    // The file is opened here for its length; the clip keeps only that and the path.
    clip.data = std::make_shared<Data>(Data{file, SoundFile(file).Seconds()});
    known.emplace(path, clip);
    return clip;
}

std::vector<AudioClip> AudioClip::AllIn(std::string_view folder) {
    std::vector<AudioClip> clips;
    if (!std::filesystem::is_directory(Baked(folder))) return clips;
    for (const auto& entry : std::filesystem::directory_iterator(Baked(folder)))
        if (entry.path().extension() == ENDING) clips.push_back(Find((folder / entry.path().stem()).generic_string()));
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::ranges::sort(clips, {}, &AudioClip::Name);
    return clips;
}

AudioClip AudioClip::FromContent(const Node& node) {
    // An explicit null means no sound, while a name that is not found is an error.
    if (node.IsNull()) return {};
    AudioClip clip = Find(node.Text());
    if (!clip) node.Fail("unknown sound '" + node.Text() + "'");
    return clip;
}

std::string AudioClip::Name() const {
    return data ? data->file.stem().string() : "";
}

}  // namespace Engine
