#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A layer of a backdrop: a sprite that slides by more slowly (or faster) than the world as the camera moves.
/// The object's position is where the sprite's pivot appears while the camera is at the world's origin.
class Parallax final : public Drawable {
public:
    void Describe(Fields& fields) override;

    void SetSprite(Sprite value) { sprite = value; }
    void SetFactor(Vec2 value) { factor = value; }

    void Draw(Painter& painter) override;
    /// A backdrop is drawn as soon as its scene shows, so in a window its page is decoded while the scene is still
    /// being built.
    void OnEnabled() override;

private:
    Sprite sprite;
    Vec2 factor{0.5f, 0.5f};  ///< 0 stays with the camera, 1 moves with the world.
    bool repeat = false;      ///< Repeats to the left and right without end.
    bool extendDown = false;  ///< Continues the sprite's lowest row to the bottom of the view.
    bool cover = false;       ///< Stretches over the whole view wherever the camera is, for a sky.
};

}  // namespace Engine
