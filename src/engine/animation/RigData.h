#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/animation/GraphData.h"
#include "engine/content/Node.h"
#include "engine/render/Painter.h"

namespace Engine {

/// The position of the item called `name`, or -1.
template <class Items>
int IndexOfName(const Items& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// All that a file under `content/rigs/` says, with names resolved. Lengths are SVG pixels, y-up.
///
/// A pose is a flat list of numbers, its channels. Each bone, piece and object has a run of `PropertyCount` of them.
struct RigData {
    /// Positions and angles add to the setup; scales and colours multiply it.
    enum Property { X, Y, Angle, ScaleX, ScaleY, Red, Green, Blue, Alpha, Choice, PropertyCount };
    /// The `Choice` of a piece is its picture. That of an object is 1 for active, 0 for inactive, or this.
    static constexpr float AS_AUTHORED = -1;

    /// Two bones that bend so that the bone after them lands on a target.
    struct Limb {
        int lower = 0, target = 0;
        float bend = 1;  ///< 1 bends like a knee of a figure that faces right, -1 like an elbow.
        int end = 0;
    };

    struct Bone {
        std::string name;
        int parent = -1;
        Vec2 at{0};
        float angle = 0;
        int channels = 0;
        std::optional<Limb> limb;  ///< Set on a limb's upper bone.
        int copiesAxesOf = -1;     ///< Set on a limb's end, which turns with the target.
    };

    /// A picture attached to a bone.
    struct Piece {
        std::string name;
        int bone = 0;
        Affine placement;
        Color color;
        Blend blend = Blend::Normal;
        int channels = 0;
    };

    /// A scene object that clips animate. Its name is its path from the skeleton's object.
    struct Object {
        std::string name;
        int channels = 0;
        Node namedAt;
        bool moves = false, turns = false, scales = false, tints = false, switches = false;
    };

    struct Skin {
        std::string name;
        std::vector<Sprite> sprites;  ///< One for each picture.
        std::vector<Color> tints;     ///< One for each piece.
    };

    static RigData FromContent(const Node& document);

    /// These throw a `ContentError` that points at the rig when it has nothing of that name.
    int BoneIndex(std::string_view name) const;
    int PieceIndex(std::string_view name) const;
    int SkinIndex(std::string_view name) const;
    const Clip& ClipNamed(std::string_view name) const;

    bool HasClip(std::string_view name) const { return IndexOfName(clips, name) >= 0; }
    /// Whether `channel` belongs to `bone`, to a bone below it, or to a piece on one of those.
    bool IsChannelBelow(int channel, int bone) const;

    Node source;
    std::vector<Bone> bones;    ///< Parents first. The first is "root".
    std::vector<Piece> pieces;  ///< From back to front.
    std::vector<Object> objects;
    std::vector<Skin> skins;  ///< The first is "default".
    std::vector<Clip> clips;
    std::vector<float> setup;  ///< The channels of the setup pose.
    std::optional<GraphData> graph;
};

}  // namespace Engine
