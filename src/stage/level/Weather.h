#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace XLQ::Gameplay {

/// Keeps its object over the middle of the main camera's view, so that the emitters below it (snow, embers, drips)
/// fill whatever is seen. The emitters must not be `local`: what they have thrown stays behind in the world and
/// drifts past as the camera moves, like weather rather than a sticker on the lens. Without a camera it stays put.
class Weather final : public Engine::Component {
public:
    /// `offset`: units from the view's centre to the object.
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnabled() override { Follow(); }
    void OnFrame(float) override { Follow(); }
    void Follow();

    Engine::Vec2 offset{0, 0};
};

}  // namespace XLQ::Gameplay
