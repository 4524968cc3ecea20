#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Raises `onClick` when a pointer is pressed and released on it. Content binds actions: `onClick: Shop.Close`.
class Button final : public Control {
public:
    Button() : Control(0.95f) {}

    void Describe(Fields& fields) override;

    Event<> onClick;

private:
    void OnActivated() override { onClick.Raise(); }
};

}  // namespace Engine
