#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace Engine {

/// A tinted sprite over its rectangle, or a plain colour until it is given one. A sprite with slices keeps its
/// borders. It stops presses unless told otherwise.
class UiImage final : public UiGraphic {
public:
    /// How the sprite meets a rectangle of another shape: distorted, whole inside it, or cropped to cover it.
    enum class Scaling { Stretch, Contain, Cover };
    /// The way in which the picture grows with its fill amount. The round ones start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, CounterClockwise };

    UiImage() : UiGraphic(true) {}

    void Describe(Fields& fields) override;
    void Draw(Painter& painter, const Rect& area) override;

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = value; }
    /// Gives the object's UiRect the size at which the sprite was drawn.
    void SetNativeSize();

    /// From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);

private:
    Sprite sprite = Sprite::White();
    Sprite disabledSprite;
    Scaling scaling = Scaling::Stretch;
    Fill fill = Fill::Right;
    float fillAmount = 1;
    float borderScale = 1;
    bool additive = false;
};

}  // namespace Engine
