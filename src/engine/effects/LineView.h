#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A straight band between two points: a beam or a line of sight.
class LineView final : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// In the world, or in the object's own coordinates if the line is authored as `local`.
    void SetPoints(Vec2 from, Vec2 to);
    Vec2 Start() const { return start; }
    Vec2 End() const { return end; }
    float Width() const { return width; }
    void SetWidth(float value) { width = value; }
    /// Shifts a repeating sprite toward the start, in repeats. Lowering it each frame makes the beam flow outward.
    float TextureOffset() const { return textureOffset; }
    void SetTextureOffset(float value) { textureOffset = value; }

    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;

private:
    Engine::Sprite sprite = Engine::Sprite::White();
    Vec2 start{0}, end{0};
    bool local = false;
    float width = 0.1f;
    float repeatLength = 0;  ///< The sprite repeats after this many units; at 0 it is stretched over the line.
    float textureOffset = 0;
};

}  // namespace Engine
