#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

/// How the camera shakes: it swings to and fro, each swing weaker than the one before.
struct ShakePreset {
    Vec2 strength{0};         ///< World units of the first swing.
    float duration = 0.5f;    ///< Seconds. However short, the first swing lasts a frame.
    int vibrato = 10;         ///< The number of swings.
    float randomness = 0.1f;  ///< From 0, straight back and forth, to 1, in any direction.
    float smoothness = 0.1f;  ///< Seconds that the picture lags behind the swings; it also softens them.
    float initialAngle = -1;  ///< Degrees of the first swing; negative for any.
    float rotation = 0;       ///< Degrees of roll in the first swing.
    bool ignoreTimeScale = false;

    void Describe(Fields& fields);
};

/// Shakes the picture of the camera on its object, without moving the object. Shakes that overlap add up.
class CameraShake final : public Component {
public:
    /// Content may give it a `preset` of its own, which the action `Play` sets off.
    void Describe(Fields& fields) override;

    /// Shakes the main camera, if there is one and it can shake.
    static void ShakeMain(const ShakePreset& preset);

    void Shake(const ShakePreset& preset);
    bool IsShaking() const { return !shakes.empty(); }

private:
    struct Running {
        ShakePreset preset;
        float angle = 0;  ///< Degrees of the present swing.
        float rollSign = 1;
        int swing = 0;
        float elapsed = 0;
        Vec2 offset{0};
        float roll = 0;

        void Advance(float dt);
        bool IsOver() const;
    };

    void OnDisabled() override;
    void OnLateFrame(float dt) override;
    void Play() { Shake(ownPreset); }
    void ShowShakes();

    ShakePreset ownPreset;
    std::vector<Running> shakes;
};

}  // namespace Engine
