#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace Services::Ads {

class Ad;

/// The frame around a shown ad's clip: a countdown and a close button. A rewarded video earns its reward when the
/// countdown runs out; closing it before then earns nothing. An interstitial can be closed once its countdown is over.
/// It counts in real time. The network makes it and gives it its ad; content binds the close button to `Close`.
class AdView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Bind(Ad& shown, float seconds);
    /// Closes the ad, with or without its reward, and removes the view.
    void Close();
    /// What the back key does: the close button, when it shows.
    void CloseIfAllowed();

private:
    void OnDestroyed() override;
    Engine::Routine CountDown(int seconds);
    void ShowCount(int secondsLeft);

    Engine::Ref<Engine::UiText> countdown;
    Engine::Ref<Engine::SceneObject> closeButton;  ///< Hidden until an interstitial may be closed.
    std::string countingText = "Reward in {}";     ///< `{}` is the seconds left.
    std::string doneText = "Reward earned";
    Engine::Ref<Ad> ad;
};

}  // namespace Services::Ads
