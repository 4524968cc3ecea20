#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/animation/Rig.h"

namespace Engine {

/// A rig at one instant: where its bones are and what it wears. A copy is a frozen figure that can still be drawn.
/// Its space is the rig's: SVG pixels, y-up, from the root bone.
class Pose {
public:
    /// Shows nothing.
    Pose() = default;
    /// The setup pose, in the default skin.
    explicit Pose(Rig rig);

    const Rig& GetRig() const { return rig; }

    /// See `RigData`. Bones follow a change only at the next `PlaceBones`.
    std::span<float> Channels() { return channels; }
    std::span<const float> Channels() const { return channels; }
    /// What the run of channels that starts at `first` says.
    Affine PlacementAt(int first) const;
    Color ColorAt(int first) const;

    /// Makes the bone's direction `axis` (degrees from its x axis) point at `target`, whatever the channels say.
    void Aim(int bone, Vec2 target, float axis);
    void StopAiming(int bone) { aims[bone].reset(); }
    void PlaceBones();
    const Affine& BoneMatrix(int bone) const { return matrices[bone]; }

    int Skin() const { return skin; }
    void SetSkin(int index) { skin = index; }
    void Attach(int piece, int bone) { attachments[piece].bone = bone; }
    /// A sprite given here wins over skins and clips.
    void SetSprite(int piece, std::optional<Sprite> sprite) { attachments[piece].sprite = sprite; }
    Sprite SpriteOf(int piece) const;
    Color ColorOf(int piece) const;
    Affine PieceMatrix(int piece) const;

    /// What `Draw` covers.
    Rect Bounds() const;
    /// Draws at `scale` of the painter's units for each SVG pixel. Pieces that are not additive use `blend`.
    void Draw(Painter& painter, float scale, Blend blend = Blend::Normal) const;

private:
    struct Attachment {
        int bone = 0;
        std::optional<Sprite> sprite;
    };

    struct AimedAt {
        Vec2 target{0};
        float axis = 0;
    };

    void BendLimb(const RigData::Bone& upper, Vec2 toTarget, float& upperAngle, float& lowerAngle) const;
    bool IsShown(int piece) const { return SpriteOf(piece) && ColorOf(piece).a > 0; }

    Rig rig;
    int skin = 0;
    std::vector<float> channels;
    std::vector<float> angles;  ///< Of each bone against its parent, after reaching and aiming.
    std::vector<Affine> matrices;
    std::vector<std::optional<AimedAt>> aims;
    std::vector<Attachment> attachments;
};

}  // namespace Engine
