/*
 * Reads a rig document into `RigData`. `Gather` first merges it with the rigs it extends, then the
 * sections are read in an order that matters: bones before the pieces that hang on them, clips
 * before the graph that plays them, and skins only after the pieces have registered their
 * pictures. The reader collects pictures, poses and clip sources on the side while `rig` fills up.
 */
#include "engine/animation/RigReader.h"

#include "engine/content/Content.h"

namespace Engine {

namespace {

/// A chain of `extends` longer than this is taken for a circle.
constexpr int DEEPEST_EXTENSION = 16;

}  // namespace

RigData RigData::FromContent(const Node& document) {
    return RigReader::Read(document);
}

RigData RigReader::Read(const Node& document) {
    RigReader reader;
    RigData& rig = reader.rig;
    rig.source = document;
    reader.Gather(document, 0);

    rig.bones.emplace_back().name = "root";
    // Must be the first run: the root's `channels` keeps its default of 0.
    reader.AddChannels();
    for (const auto& [name, fields] : Section(reader.merged, "bones")) reader.ReadBone(name, fields);
    reader.ReadPieces();
    for (const auto& [name, pose] : Section(reader.merged, "poses"))
        reader.poses.push_back({name.Text(), reader.ReadValues(pose)});
    for (const auto& [name, fields] : reader.clipSources) rig.clips.push_back(reader.ReadClip(name, fields));
    reader.ReadSkins();
    if (const Node* graph = reader.merged.Find("graph")) rig.graph = GraphData::Read(*graph, rig);
    // `rig` is a reference, so without the move the whole rig would be copied.
    return std::move(rig);
}

void RigReader::AllowOnly(const Node& map, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : map.Entries())
        if (std::ranges::find(known, key.Text()) == known.end()) key.Fail("unknown field '" + key.Text() + "'");
}

// A single value counts as a list of one and a missing key as an empty list. The span points into
// `map`, which must outlive it.
std::span<const Node> RigReader::OneOrMany(const Node& map, std::string_view key) {
    const Node* value = map.Find(key);
    if (!value) return {};
    return value->IsList() ? value->Items() : std::span(value, 1);
}

std::span<const Node::Entry> RigReader::Section(const Node& map, std::string_view key) {
    const Node* value = map.Find(key);
    return value ? value->Entries() : std::span<const Node::Entry>();
}

void RigReader::Gather(const Node& document, int depth) {
    AllowOnly(document, {"extends", "art", "bones", "pieces", "skins", "poses", "clips", "graph"});
    // Bases are gathered before the document itself, so that it is merged on top of them and its
    // clips replace theirs.
    for (const Node& base : OneOrMany(document, "extends")) {
        // A rig that names itself is gathered at depths 0 to 16 and then fails here instead of
        // recursing without end.
        if (depth == DEEPEST_EXTENSION) base.Fail("the rig extends itself");
        Gather(Content::Document("rigs/" + base.Text(), &base), depth + 1);
    }
    merged = merged.IsNull() ? document : Node::Merge(merged, document);
    // A clip is replaced whole: two sets of keys, merged, would be neither motion.
    for (const auto& [name, clip] : Section(document, "clips")) clipSources[name.Text()] = clip;
}

int RigReader::AddChannels() {
    const int first = static_cast<int>(rig.setup.size());
    // One value for each `Property`, in the order of the enum: 0 for what is added, 1 for what is
    // multiplied. A new property needs a value here too, or the runs no longer match
    // `PropertyCount`.
    rig.setup.insert(rig.setup.end(), {0, 0, 0, 1, 1, 1, 1, 1, 1, RigData::AS_AUTHORED});
    return first;
}

void RigReader::ReadBone(const Node& name, const Node& fields) {
    AllowOnly(fields, {"parent", "at", "angle", "reach", "bend"});
    if (name.Text() == "root") name.Fail("every rig has the bone 'root' already");
    RigData::Bone bone;
    bone.name = name.Text();
    // Looked up among the bones read so far, so a parent must be listed first. `PlaceBones` and
    // `IsChannelBelow` rely on that order. A bone without a parent hangs from the root.
    bone.parent = fields.Find("parent") ? Resolve(rig.bones, "bone", fields.At("parent")) : 0;
    bone.at = ValueOr(fields, "at", bone.at);
    bone.angle = ValueOr(fields, "angle", bone.angle);
    bone.channels = AddChannels();
    rig.bones.push_back(std::move(bone));
    // Comes after the push, because `ReadLimb` takes the last bone as the limb's end.
    if (fields.Find("reach")) ReadLimb(fields);
}

void RigReader::ReadLimb(const Node& fields) {
    const Node& reach = fields.At("reach");
    RigData::Bone& end = rig.bones.back();
    const RigData::Bone& lower = rig.bones[end.parent];
    const int target = Resolve(rig.bones, "bone", reach);
    // `reach` stands on the end bone; its parent is the lower bone and its grandparent the upper
    // one. If the upper bone is 3, targets 0 to 2 pass. An end directly on the root has no upper
    // bone: `lower.parent` is then -1, every target fails, and the index below is never negative.
    if (target >= lower.parent) reach.Fail("the target must be listed before the two bones that bend to reach it");
    if (end.at == Vec2(0) || lower.at == Vec2(0)) reach.Fail("both bones of a limb need a length");

    end.copiesAxesOf = target;
    // Stored on the upper bone, where `PlaceBones` meets the limb first. Of `bend` only the sign
    // counts: -0.3 becomes -1, and 0 becomes 1.
    rig.bones[lower.parent].limb = RigData::Limb{
        .lower = end.parent,
        .target = target,
        .bend = ValueOr(fields, "bend", 1.0f) < 0 ? -1.0f : 1.0f,
        .end = static_cast<int>(rig.bones.size()) - 1,
    };
}

void RigReader::ReadPieces() {
    std::vector<Node::Entry> order;
    for (const auto& entry : Section(merged, "pieces")) {
        auto place = order.end();
        if (const Node* behind = entry.value.Find("behind")) {
            // Searches only the pieces placed so far, so `behind` must name an earlier one. Body,
            // head, then a cape behind body gives cape, body, head.
            place = std::ranges::find(order, behind->Text(), [](const auto& other) { return other.key.Text(); });
            if (place == order.end()) behind->Fail("unknown piece '" + behind->Text() + "'");
        }
        order.insert(place, entry);
    }
    // Channels are handed out here, after sorting, so that the runs of the pieces follow the order
    // of `rig.pieces`, as `IsChannelBelow` expects.
    for (const auto& [name, fields] : order) ReadPiece(name, fields);
}

void RigReader::ReadPiece(const Node& name, const Node& fields) {
    AllowOnly(fields, {"bone", "sprite", "at", "angle", "scale", "color", "alpha", "additive", "behind"});
    // A piece that leaves out its bone or sprite uses its own name for it: "head" then hangs on
    // the bone "head" and shows the sprite "head".
    const auto orName = [&](std::string_view key) -> const Node& { return fields.Find(key) ? fields.At(key) : name; };
    RigData::Piece piece;
    piece.name = name.Text();
    piece.bone = Resolve(rig.bones, "bone", orName("bone"));
    piece.placement =
        Affine::From(ValueOr(fields, "at", Vec2(0)), ValueOr(fields, "angle", 0.0f), ValueOr(fields, "scale", Vec2(1)));
    piece.color = ValueOr(fields, "color", piece.color);
    piece.blend = ValueOr(fields, "additive", false) ? Blend::Additive : Blend::Normal;
    piece.channels = AddChannels();
    rig.setup[piece.channels + RigData::Alpha] = ValueOr(fields, "alpha", 1.0f);
    rig.setup[piece.channels + RigData::Choice] = static_cast<float>(PictureIndex(orName("sprite")));
    rig.pieces.push_back(std::move(piece));
}

int RigReader::PictureIndex(const Node& name) {
    // A name gets its index at first use and keeps it, since pictures are only appended. Pieces
    // with the same sprite share one index.
    if (IndexOfName(pictures, name.Text()) < 0) pictures.push_back({name.Text(), name});
    return IndexOfName(pictures, name.Text());
}

Sprite RigReader::FindSprite(const Node& name) const {
    const std::string& text = name.Text();
    if (text == "none") return {};
    // Such a name is used as it stands; others are taken from the rig's sheet, so "head" with the
    // art "heroes/Veyko" becomes "heroes/Veyko/head".
    if (text == "white" || text.find('/') != std::string::npos) return Sprite::FromContent(name);
    // A rig without a sheet is there to be extended.
    const Node* art = merged.Find("art");
    return art ? Sprite::FromContent(name.WithText(art->Text() + "/" + text)) : Sprite();
}

void RigReader::ReadSkins() {
    RigData::Skin plain{"default", {}, std::vector<Color>(rig.pieces.size())};
    // Keeps sprites in the order of `pictures`, so that a piece's `Choice` is an index into any
    // skin.
    for (const Picture& picture : pictures) plain.sprites.push_back(FindSprite(picture.namedAt));
    rig.skins.push_back(plain);

    for (const auto& [name, fields] : Section(merged, "skins")) {
        AllowOnly(fields, {"swap", "tint"});
        // Starts as a copy of the default skin, so a skin lists only its differences. A swap
        // replaces a picture for all pieces that show it, whereas a tint belongs to one piece.
        RigData::Skin& skin = rig.skins.emplace_back(plain);
        skin.name = name.Text();
        for (const auto& [from, to] : Section(fields, "swap"))
            skin.sprites[Resolve(pictures, "sprite", from)] = FindSprite(to);
        for (const auto& [piece, color] : Section(fields, "tint"))
            skin.tints[Resolve(rig.pieces, "piece", piece)] = Fields::Parse<Color>(color);
    }
}

}  // namespace Engine
