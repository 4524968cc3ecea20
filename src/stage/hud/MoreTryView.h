#pragma once

#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace Engine {
class Slider;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Gameplay {

/// How the player answered the revival offer.
enum class RevivalResponse { Video, Purchase, Decline };

/// The offer of one more try once the hero has no life left: for a price, or for a rewarded video when that is
/// allowed, before a countdown of `timeLife` seconds declines it by itself. It only reports the answer; the stage
/// decides what follows.
class MoreTryView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the price, shows the video button only when `isAllowVideo`, and starts the countdown.
    void ShowRevival(const Data::AssetStruct& cost, bool isAllowVideo);
    /// Hiding also stops the countdown.
    void EnableView(bool isEnable);
    void StopCounter();
    bool IsCounting() const { return counterCoroutine.IsRunning(); }

    // The buttons.
    void GetMoreTry() { responseOnRevival.Raise(RevivalResponse::Video); }
    void BuyMoreTry() { responseOnRevival.Raise(RevivalResponse::Purchase); }
    void Decline() { responseOnRevival.Raise(RevivalResponse::Decline); }

    Engine::Event<RevivalResponse> responseOnRevival;

private:
    Engine::Routine CountDown();

    float timeLife = 5.3f;  ///< Seconds before the offer declines itself.
    Engine::Ref<UI::AssetSlotView> reviveCostView;
    Engine::Ref<Engine::SceneObject> btnVideoRevival;
    Engine::Ref<Engine::UiText> txtTimeProgress;
    Engine::Ref<Engine::Slider> sliderTimeProgress;
    Engine::Tween tweenerImgProgress;
    Engine::RoutineHandle counterCoroutine;
};

}  // namespace XLQ::Gameplay
