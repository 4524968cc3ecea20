#pragma once

#include "core/events/StageEvents.h"
#include "engine/scene/Component.h"

namespace XLQ::Gameplay {

/// A spot of a tutorial level where the hero is handed one of his controls: touched, it asks for `btnControl` to be
/// shown and switches itself off, so it speaks once a stage. Put it on the hero's sensor layer.
class ShowControlButtonTrigger final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    ButtonControl btnControl = ButtonControl::Jump;
};

}  // namespace XLQ::Gameplay
