#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace Online::Dev {

/// The developer scene Dev/Ads: it asks the ads client for a rewarded video or an interstitial as a stage or a menu
/// would, and `status` tells what became of the request. Nothing in the game leads there.
class AdsShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnFrame(float dt) override;

    void ShowVideo();
    void ShowInterstitial();
    void Tell(const std::string& text);

    Engine::Ref<Engine::UiText> status, readiness;
};

}  // namespace Online::Dev
