#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/Ease.h"

namespace Engine {

/// How one number of a pose changes through a clip.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        /// How the key is approached. With none, the curve flows through it and never overshoots.
        std::optional<Ease> ease;
        float slope = 0;
    };

    /// Prepares keys that are in order of time for sampling. A looping curve returns to its first key after `period`;
    /// one that does not loop starts from `rest`.
    void Finish(float rest, std::optional<float> period);
    float Sample(float time) const;

    int channel = 0;  ///< Which number of the pose.
    std::vector<Key> keys;
};

/// A named motion of a rig. Times are seconds.
struct Clip {
    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;  ///< What the clip was made for; whoever plays it may choose otherwise.
    std::vector<Curve> curves;
    std::vector<Cue> events;  ///< In order of time.
};

}  // namespace Engine
