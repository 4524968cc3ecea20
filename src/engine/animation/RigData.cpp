/*
 * Looks up parts of a rig by name, failing at the rig's source node when there is none, and tells
 * which channels hang from a bone.
 */
#include "engine/animation/RigData.h"

#include <fmt/format.h>

namespace Engine {

namespace {

template <class Items>
int Require(const RigData& rig, const Items& items, std::string_view kind, std::string_view name) {
    const int index = IndexOfName(items, name);
    if (index < 0) rig.source.Fail(fmt::format("the rig has no {} '{}'", kind, name));
    return index;
}

}  // namespace

int RigData::BoneIndex(std::string_view name) const {
    return Require(*this, bones, "bone", name);
}

int RigData::PieceIndex(std::string_view name) const {
    return Require(*this, pieces, "piece", name);
}

int RigData::SkinIndex(std::string_view name) const {
    return Require(*this, skins, "skin", name);
}

const Clip& RigData::ClipNamed(std::string_view name) const {
    return clips[Require(*this, clips, "clip", name)];
}

bool RigData::IsChannelBelow(int channel, int bone) const {
    // The runs of channels are those of the bones, then of the pieces, then of the objects.
    const std::size_t run = channel / PropertyCount;
    if (run >= bones.size() + pieces.size()) return false;
    // Parents have lower indices than their children, so climbing can stop once it reaches or
    // passes `bone`. With 2 bones, channel 23 is in run 2, the first piece, and the climb starts
    // at that piece's bone.
    int at = run < bones.size() ? static_cast<int>(run) : pieces[run - bones.size()].bone;
    while (at > bone) at = bones[at].parent;
    return at == bone;
}

}  // namespace Engine
