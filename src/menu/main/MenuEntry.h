#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace XLQ::Entry {

/// A button of the main page that opens one panel. While that panel has not been built it cannot be pressed, wears
/// its `soon` badge and shows no red dot. Put it before the button's `Notification`.
class MenuEntry final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsOpen() const;

private:
    void OnCreated() override;

    std::string panel;  ///< The panel's template name, as the registry knows it.
    Engine::Ref<Engine::SceneObject> soon;
};

}  // namespace XLQ::Entry
