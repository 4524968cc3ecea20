/*
 * Turns a flat list of channels into bone matrices, and those into pictures to draw. `PlaceBones`
 * does the first step, including limbs that reach and bones that aim; `Draw` and `Bounds` then use
 * the stored matrices. A change to channels or aims shows in the matrices only after `PlaceBones`,
 * whereas sprites and colours are read from the channels at the time of drawing.
 */
#include "engine/animation/Pose.h"

#include <cmath>

namespace Engine {

namespace {

float Heading(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// The angle between sides `a` and `b` of a triangle; straight or shut when the sides make none.
float CornerAngle(float a, float b, float opposite) {
    if (a * b <= 0) return 0;
    // The law of cosines: sides 3 and 4 opposite 5 give 90 degrees. The clamp keeps `acos` defined
    // when the target is out of reach.
    return glm::degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0f, 1.0f)));
}

}  // namespace

Pose::Pose(Rig shown)
    : rig(std::move(shown)),
      channels(rig->setup),
      angles(rig->bones.size()),
      matrices(rig->bones.size()),
      aims(rig->bones.size()) {
    for (const auto& piece : rig->pieces) attachments.push_back({piece.bone, std::nullopt});
    PlaceBones();
}

Affine Pose::PlacementAt(int first) const {
    const float* run = &channels[first];
    return Affine::From({run[RigData::X], run[RigData::Y]}, run[RigData::Angle],
                        {run[RigData::ScaleX], run[RigData::ScaleY]});
}

Color Pose::ColorAt(int first) const {
    const auto part = [&](int property) { return std::clamp(channels[first + property], 0.0f, 1.0f); };
    return {part(RigData::Red), part(RigData::Green), part(RigData::Blue), part(RigData::Alpha)};
}

void Pose::Aim(int bone, Vec2 target, float axis) {
    aims[bone] = AimedAt{target, axis};
}

void Pose::PlaceBones() {
    // All angles are set before any bone is placed, because `BendLimb` also writes the angle of
    // the lower bone, which comes later in the list. Set inside the loop below, it would be
    // overwritten.
    for (std::size_t i = 0; i < angles.size(); ++i)
        angles[i] = rig->bones[i].angle + channels[rig->bones[i].channels + RigData::Angle];

    for (std::size_t i = 0; i < matrices.size(); ++i) {
        const RigData::Bone& bone = rig->bones[i];
        const float* run = &channels[bone.channels];
        const Affine parent = bone.parent < 0 ? Affine() : matrices[bone.parent];
        const Vec2 position = bone.at + Vec2(run[RigData::X], run[RigData::Y]);
        // Brings a point of the rig's space into the parent's, measured from this bone. What it
        // points at must have been placed already, which is why the reader wants a limb's target
        // listed before the limb.
        const auto toward = [&](Vec2 point) { return parent.Inverse().Point(point) - position; };

        if (bone.limb) BendLimb(bone, toward(matrices[bone.limb->target].origin), angles[i], angles[bone.limb->lower]);
        // Runs after the limb, so aiming wins over reaching. A target at 90 degrees with an axis
        // of 30 turns the bone to 60.
        if (aims[i]) angles[i] = Heading(toward(aims[i]->target)) - aims[i]->axis;
        matrices[i] = parent * Affine::From(position, angles[i], {run[RigData::ScaleX], run[RigData::ScaleY]});
        // Takes over direction and scale but keeps its own origin, so a foot turns with its target
        // yet stays on the leg.
        if (bone.copiesAxesOf >= 0) {
            matrices[i].xAxis = matrices[bone.copiesAxesOf].xAxis;
            matrices[i].yAxis = matrices[bone.copiesAxesOf].yAxis;
        }
    }
}

void Pose::BendLimb(const RigData::Bone& upper, Vec2 toTarget, float& upperAngle, float& lowerAngle) const {
    const RigData::Limb& limb = *upper.limb;
    const Vec2 first = rig->bones[limb.lower].at;
    const Vec2 second = rig->bones[limb.end].at;
    const float a = glm::length(first), b = glm::length(second), distance = glm::length(toTarget);
    // With bones of 3 and 4 along x, a target 5 away along x and bend 1, the upper angle is 53.13
    // and the lower -90: the joint lies at (1.8, 2.4) and the end at (5, 0). At a distance of 9
    // the corners clamp to 0 and 180, and the limb lies straight towards the target.
    upperAngle = Heading(toTarget) + limb.bend * CornerAngle(a, distance, b) - Heading(first);
    lowerAngle = Heading(first) - limb.bend * (180 - CornerAngle(a, b, distance)) - Heading(second);
}

Sprite Pose::SpriteOf(int piece) const {
    const auto picture = static_cast<std::size_t>(channels[rig->pieces[piece].channels + RigData::Choice]);
    // `value_or` evaluates its argument even when a sprite is attached, so `Choice` must be a
    // valid picture index in either case.
    return attachments[piece].sprite.value_or(rig->skins[skin].sprites[picture]);
}

Color Pose::ColorOf(int piece) const {
    const RigData::Piece& authored = rig->pieces[piece];
    return authored.color * rig->skins[skin].tints[piece] * ColorAt(authored.channels);
}

Affine Pose::PieceMatrix(int piece) const {
    const RigData::Piece& authored = rig->pieces[piece];
    // Applied from right to left: the channels move the piece within its authored placement, and
    // the bone carries both.
    return matrices[attachments[piece].bone] * authored.placement * PlacementAt(authored.channels);
}

Rect Pose::Bounds() const {
    std::optional<Rect> bounds;
    for (int piece = 0; piece < std::ssize(attachments); ++piece) {
        if (!IsShown(piece)) continue;
        const Rect covered = PieceMatrix(piece).Bounds(SpriteOf(piece).Bounds());
        bounds = bounds ? Rect{glm::min(bounds->min, covered.min), glm::max(bounds->max, covered.max)} : covered;
    }
    return bounds.value_or(Rect());
}

void Pose::Draw(Painter& painter, float scale, Blend blend) const {
    const Affine outer = painter.GetTransform();
    const Affine figure = outer * Affine::From(Vec2(0), 0, Vec2(scale));
    for (int piece = 0; piece < std::ssize(attachments); ++piece) {
        if (!IsShown(piece)) continue;
        const Sprite sprite = SpriteOf(piece);
        painter.SetTransform(figure * PieceMatrix(piece));
        painter.SetBlend(rig->pieces[piece].blend == Blend::Additive ? Blend::Additive : blend);
        painter.DrawSprite(sprite, sprite.Bounds(), ColorOf(piece));
    }
    painter.SetTransform(outer);
    // Leaves the painter in the blend that was passed in, which an additive last piece would
    // otherwise change.
    painter.SetBlend(blend);
}

}  // namespace Engine
