#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <map>

#include "engine/animation/RigData.h"
#include "engine/content/Fields.h"

namespace Engine {

/// Turns a rig file, with the files it extends, into a `RigData`. The format is described in docs/content.md.
class RigReader {
public:
    static RigData Read(const Node& document);

    /// Fails at the first key of `map` that is not among `known`.
    static void AllowOnly(const Node& map, std::initializer_list<std::string_view> known);
    /// The items of a list, or the one value that stands for a list; nothing when `key` is absent.
    static std::span<const Node> OneOrMany(const Node& map, std::string_view key);
    /// The entries of the map under `key`; nothing when `key` is absent.
    static std::span<const Node::Entry> Section(const Node& map, std::string_view key);

    template <class T>
    static T ValueOr(const Node& map, std::string_view key, T fallback) {
        const Node* value = map.Find(key);
        return value ? Fields::Parse<T>(*value) : fallback;
    }

    /// The position of the item that `name` names; fails there when there is none.
    template <class Items>
    static int Resolve(const Items& items, std::string_view kind, const Node& name) {
        const int index = IndexOfName(items, name.Text());
        if (index < 0) name.Fail(fmt::format("unknown {} '{}'", kind, name.Text()));
        return index;
    }

private:
    using Values = std::map<int, float>;  ///< By channel.

    struct Picture {
        std::string name;
        Node namedAt;
    };

    struct NamedPose {
        std::string name;
        Values values;
    };

    // RigReader.cpp: the figure.
    void Gather(const Node& document, int depth);
    void ReadBone(const Node& name, const Node& fields);
    void ReadLimb(const Node& fields);
    void ReadPieces();
    void ReadPiece(const Node& name, const Node& fields);
    void ReadSkins();
    Sprite FindSprite(const Node& name) const;
    int PictureIndex(const Node& name);
    int AddChannels();

    // RigReaderClips.cpp: its motion.
    Clip ReadClip(const std::string& name, const Node& fields);
    Values ReadValues(const Node& pose);
    void ReadTarget(const Node& target, const Node& change, Values& values);
    void ReadObject(const Node& path, const Node& change, Values& values);

    Node merged;
    std::map<std::string, Node> clipSources;
    std::vector<Picture> pictures;
    std::vector<NamedPose> poses;
    RigData rig;
};

}  // namespace Engine
