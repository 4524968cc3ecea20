#include "engine/time/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Sine(float t) {
    return 1 - std::cos(t * PI / 2);
}

float Back(float t) {
    constexpr float PULL = 1.7f;  // Draws back by about a tenth.
    return t * t * ((PULL + 1) * t - PULL);
}

float Elastic(float t) {
    return std::exp2(10 * (t - 1)) * std::cos((1 - t) * PI * 20 / 3);
}

/// Arcs of one parabola, each twice as wide as the one before; the last is cut off at its top.
float Bounce(float t) {
    float x = t * 11, halfWidth = 0.5f;
    for (; halfWidth < 4 && x > 2 * halfWidth; halfWidth *= 2) x -= 2 * halfWidth;
    return x * (2 * halfWidth - x) / 16;
}

float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // clang-format off
    switch (ease) {
        case Ease::Linear:     break;
        case Ease::InQuad:     return Quad(t);
        case Ease::OutQuad:    return Out(Quad, t);
        case Ease::InOutQuad:  return InOut(Quad, t);
        case Ease::InCubic:    return Cubic(t);
        case Ease::OutCubic:   return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InOutSine:  return InOut(Sine, t);
        case Ease::InBack:     return Back(t);
        case Ease::OutBack:    return Out(Back, t);
        case Ease::OutBounce:  return Out(Bounce, t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::Hold:       return 0;
    }
    // clang-format on
    return t;
}

}  // namespace Engine
