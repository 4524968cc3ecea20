#pragma once

#include "engine/content/EnumNames.h"

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    Hold,  ///< Stays at the start until the very end.
};

constexpr auto EnumNames(Ease) {
    using enum Ease;
    return std::to_array<Named<Ease>>({
        {"Linear", Linear},
        {"InQuad", InQuad},
        {"OutQuad", OutQuad},
        {"InOutQuad", InOutQuad},
        {"InCubic", InCubic},
        {"OutCubic", OutCubic},
        {"InOutCubic", InOutCubic},
        {"InOutSine", InOutSine},
        {"InBack", InBack},
        {"OutBack", OutBack},
        {"OutBounce", OutBounce},
        {"OutElastic", OutElastic},
        {"Hold", Hold},
    });
}

/// Maps progress from 0 to 1 onto the curve. The ends are exactly 0 and 1; some curves overshoot between them.
float Evaluate(Ease ease, float t);

}  // namespace Engine
