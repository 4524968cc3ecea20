#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/config/LoadingContentConfig.h"
#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace UI::ScreenCover {
class ClaimRewardsCover;
class ConfirmCover;
class LoadingCover;
class NotifyCover;
class ProcessCover;
class ToastMessage;
}  // namespace UI::ScreenCover

/// The overlay over every screen, reached through static calls from anywhere:
///
///     ScreenCover::ShowToast("Not enough gold");
///     ScreenCover::ShowConfirm("QUIT GAME?", "The lanterns will wait.", [] { Quit(); }, nullptr);
///     ScreenCover::ShowLoading(true, [] { Scenes::Load("Gameplay"); }, 2, false);
///
/// It is made from the template "ScreenCover" on first use and outlasts scenes. Its covers are independent: a toast
/// may run over a notice, and a second notice takes the place of the first. The notice, the question and the rewards
/// are closed by the back key too. Its timings run in real time, so they go on while the game is paused.
class ScreenCover final : public Engine::Component {
public:
    using Action = std::function<void()>;  ///< May be empty: nothing runs then.

    /// The overlay, made if there is none; empty only when its template is missing.
    static Engine::Ref<ScreenCover> Instance();

    /// A line that fades in, stays 1.5 s and fades out: 2.2 s in all. A new toast cuts the old one off.
    static void ShowToast(const std::string& message);
    /// A message with one OK button.
    static void ShowNotify(const std::string& tittle, const std::string& content, Action onOkay = {});
    /// A question with accept and decline; the back key declines.
    static void ShowConfirm(const std::string& title, const std::string& content, Action onAccpet = {},
                            Action onDecline = {});
    /// Fades the loading picture in, waits `fakeTime` seconds (none when negative), runs `onLoading`, and fades out
    /// again if `isAutoFadeOutAfterTrigger`; otherwise it stays, across scene loads, until it is hidden. Hiding fades
    /// it out and then runs `onLoading`.
    static void ShowLoading(bool isEnable, Action onLoading = {}, float fakeTime = -1,
                            bool isAutoFadeOutAfterTrigger = false);
    /// A waiting message that blocks all UI input and the back key while it shows, for 10 s at the most.
    static void EnableProcessCover(bool isEnable);
    /// A row of rewards with a button to close it. A preview only shows them; a real claim celebrates. The caller
    /// grants the rewards itself.
    static void ShowClaimRewardsPanel(const std::vector<XLQ::Data::AssetStruct>& assetStructs,
                                      bool isPreviewClaimable = false);
    static void ShowClaimRewardsPanel(const XLQ::Data::GroupAssetStruct& group, bool isPreviewClaimable = false) {
        ShowClaimRewardsPanel(group.AssetStructs(), isPreviewClaimable);
    }

    /// The picture and tip of the next loading cover.
    void SetLoadingTextureType(LoadingContentType type);

    void Describe(Engine::Fields& fields) override;

    // The handlers that the overlay adds at its creation. They start empty, so a call without an overlay is harmless.
    static inline Engine::Event<bool> onShowProcessCover;
    static inline Engine::Event<const std::string&> onShowToast;
    static inline Engine::Event<const std::string&, const std::string&, const Action&> onShowNotify;
    static inline Engine::Event<const std::vector<XLQ::Data::AssetStruct>&, bool> onShowAssets;
    static inline Engine::Event<bool, const Action&, float, bool> onShowLoading;
    static inline Engine::Event<const std::string&, const std::string&, const Action&, const Action&> onShowConfirm;

private:
    void OnCreated() override;

    static inline Engine::Ref<ScreenCover> instance;

    Engine::Ref<UI::ScreenCover::LoadingCover> loadingCover;
    Engine::Ref<UI::ScreenCover::ProcessCover> processCover;
    Engine::Ref<UI::ScreenCover::ToastMessage> toastMessage;
    Engine::Ref<UI::ScreenCover::ClaimRewardsCover> claimRewardsCover;
    Engine::Ref<UI::ScreenCover::ConfirmCover> confirmCover;
    Engine::Ref<UI::ScreenCover::NotifyCover> notifyCover;
};
