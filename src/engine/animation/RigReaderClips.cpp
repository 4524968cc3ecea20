/*
 * Reads clips and named poses into values keyed by channel number, then turns a clip's keys into
 * one curve per channel. ReadClip collects the keys in time order, and ReadValues fills each from
 * its base poses and then from its own entries, through ReadTarget for bones and pieces and
 * ReadObject for paths that start with a dot. CompletePoses and BuildCurves run once all keys are
 * read, because they need to see every channel the clip uses.
 */
#include <set>

#include "engine/animation/RigReader.h"

namespace Engine {

namespace {

using Values = std::map<int, float>;

/// Reads an angle, [x, y], [x, y, angle], or the fields of a map that place something.
void ReadPlacement(const Node& change, int channels, Values& values) {
    const auto set = [&](int property, const Node& number) {
        values[channels + property] = Fields::Parse<float>(number);
    };
    if (change.IsScalar()) return set(RigData::Angle, change);
    if (change.IsList()) {
        const auto items = change.Items();
        if (items.size() != 2 && items.size() != 3) change.Fail("expected [x, y] or [x, y, angle]");
        // The offset relies on X, Y and Angle being consecutive: [10, 5, 90] puts 10 in X, 5 in Y
        // and 90 in Angle.
        for (int i = 0; i < std::ssize(items); ++i) set(RigData::X + i, items[i]);
        return;
    }
    // A field that is absent adds no entry, so its channel stays unkeyed instead of being keyed at
    // a default.
    if (const Node* x = change.Find("x")) set(RigData::X, *x);
    if (const Node* y = change.Find("y")) set(RigData::Y, *y);
    if (const Node* angle = change.Find("angle")) set(RigData::Angle, *angle);
    if (const Node* scale = change.Find("scale")) {
        const auto factors = Fields::Parse<Vec2>(*scale);
        values[channels + RigData::ScaleX] = factors.x;
        values[channels + RigData::ScaleY] = factors.y;
    }
}

void ReadColor(const Node& change, int channels, Values& values) {
    if (const Node* authored = change.Find("color")) {
        const auto color = Fields::Parse<Color>(*authored);
        values[channels + RigData::Red] = color.r;
        values[channels + RigData::Green] = color.g;
        values[channels + RigData::Blue] = color.b;
        values[channels + RigData::Alpha] = color.a;
    }
    // Comes after the color so that an explicit alpha wins over the color's own.
    if (const Node* alpha = change.Find("alpha")) values[channels + RigData::Alpha] = Fields::Parse<float>(*alpha);
}

struct AuthoredKey {
    float time = 0;
    std::optional<Ease> ease;
    bool isWholePose = false;
    Values values;
};

/// A whole pose also keys, at their setup values, the channels that only the clip's other whole poses name.
void CompletePoses(std::vector<AuthoredKey>& keys, const std::vector<float>& setup) {
    // Say one whole pose names channel 12 and a later one does not: the later one gets a key of
    // setup[12], so the first pose's value does not linger.
    std::set<int> posed;
    for (const AuthoredKey& key : keys)
        if (key.isWholePose)
            for (const auto& [channel, value] : key.values) posed.insert(channel);
    for (AuthoredKey& key : keys)
        if (key.isWholePose)
            for (const int channel : posed) key.values.try_emplace(channel, setup[channel]);
}

// Keys arrive in rising time, so each curve's keys do too, and the map hands the curves over in
// channel order.
void BuildCurves(const std::vector<AuthoredKey>& keys, const std::vector<float>& setup, Clip& clip) {
    std::map<int, Curve> curves;
    for (const AuthoredKey& key : keys)
        for (const auto& [channel, value] : key.values) {
            // Every owner has a block of PropertyCount channels, so the remainder gives the
            // property. A choice is a picture index or an on/off value, with nothing meaningful in
            // between, so it holds until the next key.
            const bool isChoice = channel % RigData::PropertyCount == RigData::Choice;
            curves[channel].keys.push_back({key.time, value, isChoice ? Ease::Hold : key.ease, 0});
        }
    for (auto& [channel, curve] : curves) {
        curve.channel = channel;
        curve.Finish(setup[channel], clip.loop ? std::optional(clip.length) : std::nullopt);
        clip.curves.push_back(std::move(curve));
    }
}

}  // namespace

Clip RigReader::ReadClip(const std::string& name, const Node& fields) {
    AllowOnly(fields, {"length", "loop", "ease", "keys"});
    Clip clip;
    clip.name = name;
    clip.loop = ValueOr(fields, "loop", false);
    const auto usualEase = ValueOr<std::optional<Ease>>(fields, "ease", {});

    std::vector<AuthoredKey> keys;
    for (const auto& [time, body] : Section(fields, "keys")) {
        // A bare value, as in `0.5: crouch`, becomes a map with the one entry `pose: crouch`, so
        // the rest handles a single form.
        const Node pose = body.IsScalar() ? body.WithEntries({{body.WithText("pose"), body}}) : body;
        AuthoredKey key{Fields::Parse<float>(time), ValueOr(pose, "ease", usualEase), pose.Find("pose") != nullptr,
                        ReadValues(pose)};
        // Equal times fail as well: 0, 0.5, 0.5 stops at the third key. The rising order also
        // leaves the clip's events sorted by time.
        if (key.time < 0 || (!keys.empty() && key.time <= keys.back().time)) time.Fail("key times must rise from 0");
        for (const Node& event : OneOrMany(pose, "event")) clip.events.push_back({key.time, event.Text()});
        keys.push_back(std::move(key));
    }

    const float lastTime = keys.empty() ? 0 : keys.back().time;
    clip.length = ValueOr(fields, "length", lastTime);
    // Only an authored length can fail here, since the fallback is the last key's time itself.
    if (clip.length < lastTime) fields.At("length").Fail("the clip ends before its last key");
    CompletePoses(keys, rig.setup);
    BuildCurves(keys, rig.setup, clip);
    return clip;
}

RigReader::Values RigReader::ReadValues(const Node& pose) {
    Values values;
    for (const Node& base : OneOrMany(pose, "pose")) {
        // Adds no values, yet the key still counts as a whole pose, so CompletePoses returns to
        // setup whatever the clip's other whole poses name.
        if (base.Text() == "setup") continue;
        // Later bases overwrite earlier ones, and the key's own entries, read afterwards,
        // overwrite both.
        for (const auto& [channel, value] : poses[Resolve(poses, "pose", base)].values) values[channel] = value;
    }
    for (const auto& [target, change] : pose.Entries()) {
        const std::string& name = target.Text();
        if (name.starts_with('.'))
            ReadObject(target, change, values);
        else if (name != "pose" && name != "ease" && name != "event")
            ReadTarget(target, change, values);
    }
    return values;
}

void RigReader::ReadTarget(const Node& target, const Node& change, Values& values) {
    // When a bone and a piece share the name, the placement goes to the bone, while color, alpha
    // and sprite go to the piece.
    const int bone = IndexOfName(rig.bones, target.Text());
    const int piece = IndexOfName(rig.pieces, target.Text());
    if (bone < 0 && piece < 0) target.Fail("unknown bone or piece '" + target.Text() + "'");
    ReadPlacement(change, bone >= 0 ? rig.bones[bone].channels : rig.pieces[piece].channels, values);
    if (!change.IsMap()) return;
    if (piece < 0) return AllowOnly(change, {"x", "y", "angle", "scale"});

    AllowOnly(change, {"x", "y", "angle", "scale", "color", "alpha", "sprite"});
    const int channels = rig.pieces[piece].channels;
    ReadColor(change, channels, values);
    if (const Node* sprite = change.Find("sprite"))
        values[channels + RigData::Choice] = static_cast<float>(PictureIndex(*sprite));
}

void RigReader::ReadObject(const Node& path, const Node& change, Values& values) {
    // An object gets its channels when a key first mentions it. Later mentions find the same
    // entry, so all clips share one block.
    if (IndexOfName(rig.objects, path.Text()) < 0) rig.objects.push_back({path.Text(), AddChannels(), path});
    RigData::Object& object = rig.objects[IndexOfName(rig.objects, path.Text())];
    ReadPlacement(change, object.channels, values);
    if (change.IsMap()) {
        AllowOnly(change, {"x", "y", "angle", "scale", "color", "alpha", "active"});
        ReadColor(change, object.channels, values);
        if (const Node* active = change.Find("active")) values[object.channels + RigData::Choice] = active->Bool();
    }

    // The flags gather over all clips and poses. Testing ScaleX and Alpha alone is enough, because
    // a scale writes both its channels and a color writes alpha too.
    const auto keyed = [&](RigData::Property property) { return values.contains(object.channels + property); };
    object.moves |= keyed(RigData::X) || keyed(RigData::Y);
    object.turns |= keyed(RigData::Angle);
    object.scales |= keyed(RigData::ScaleX);
    object.tints |= keyed(RigData::Alpha);
    object.switches |= keyed(RigData::Choice);
}

}  // namespace Engine
