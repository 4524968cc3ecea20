#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Gameplay {

/// The dart gauge on the HUD: how many darts are ready, and how far the next one has charged.
class DartsChargerView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `volume` is darts: 2.75 shows 2 ready and the next three quarters charged.
    void ShowDartsView(float volume);

private:
    Engine::Ref<Engine::UiText> txtDartCount;
    Engine::Ref<Engine::UiImage> filledImage;
    int lastFilled = -1;  ///< The count last written, so that the text is only rebuilt when it changes.
};

}  // namespace XLQ::Gameplay
