/*
 * Passes static calls on to the covers of one shared overlay object. The static Show calls and
 * `EnableProcessCover` first make sure that the overlay exists and then raise an event, whose
 * handlers `OnCreated` has added. Creation therefore has to come before the raise.
 */
#include "core/covers/ScreenCover.h"

#include "core/covers/ClaimRewardsCover.h"
#include "core/covers/ConfirmCover.h"
#include "core/covers/LoadingCover.h"
#include "core/covers/NotifyCover.h"
#include "core/covers/ProcessCover.h"
#include "core/covers/ToastMessage.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"

using namespace Engine;

namespace {

constexpr std::string_view TEMPLATE = "ScreenCover";

}  // namespace

Ref<ScreenCover> ScreenCover::Instance() {
    if (instance) return instance;
    if (!Template::Exists(TEMPLATE)) {
        Log::Error("The screen cover's template could not be loaded: templates/{}", TEMPLATE);
        return nullptr;
    }
    // The result is not used: `OnCreated` sets `instance`, and must have run by the time
    // `Instantiate` returns for the next line to give the new overlay.
    Template::Load(TEMPLATE).Instantiate();
    return instance;
}

void ScreenCover::ShowToast(const std::string& message) {
    // Called for its side effect: the first use creates the overlay and with it the handler that
    // the next line reaches.
    Instance();
    onShowToast.Raise(message);
}

void ScreenCover::ShowNotify(const std::string& tittle, const std::string& content, Action onOkay) {
    Instance();
    onShowNotify.Raise(tittle, content, onOkay);
}

void ScreenCover::ShowConfirm(const std::string& title, const std::string& content, Action onAccpet, Action onDecline) {
    Instance();
    onShowConfirm.Raise(title, content, onAccpet, onDecline);
}

void ScreenCover::ShowLoading(bool isEnable, Action onLoading, float fakeTime, bool isAutoFadeOutAfterTrigger) {
    Instance();
    onShowLoading.Raise(isEnable, onLoading, fakeTime, isAutoFadeOutAfterTrigger);
}

void ScreenCover::EnableProcessCover(bool isEnable) {
    Instance();
    onShowProcessCover.Raise(isEnable);
}

void ScreenCover::ShowClaimRewardsPanel(const std::vector<XLQ::Data::AssetStruct>& assetStructs,
                                        bool isPreviewClaimable) {
    Instance();
    onShowAssets.Raise(assetStructs, isPreviewClaimable);
}

// Goes directly to the cover and not through an event, so the caller needs an instance.
// `ShowLoading` does not touch the type, so the choice holds for later loads until it is changed.
void ScreenCover::SetLoadingTextureType(LoadingContentType type) {
    loadingCover->SetLoadingContentType(type);
}

// All six covers are required, since `OnCreated` and its handlers use them without testing them.
void ScreenCover::Describe(Fields& fields) {
    fields.Required("loadingCover", loadingCover);
    fields.Required("processCover", processCover).Required("toastMessage", toastMessage);
    fields.Required("claimRewardsCover", claimRewardsCover).Required("confirmCover", confirmCover);
    fields.Required("notifyCover", notifyCover);
}

void ScreenCover::OnCreated() {
    // A second overlay removes itself before it adds any handlers; otherwise one call would be
    // answered by two overlays.
    if (instance && instance.Get() != this) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossScenes();

    // The covers are switched off in the template, so they take calls before they have ever been created.
    onShowProcessCover.Add(this, [this](bool isEnable) { processCover->EnableProcessCover(isEnable); });
    onShowToast.Add(this, [this](const std::string& message) { toastMessage->ShowToast(message); });
    // The action arrives by reference but `LoadingCover::ShowLoading` takes it by value, so it
    // outlives the raise and can run after the fade and the wait.
    onShowLoading.Add(this, [this](bool isEnable, const Action& onLoading, float fakeTime, bool isAutoFadeOut) {
        loadingCover->ShowLoading(isEnable, onLoading, fakeTime, isAutoFadeOut);
    });
    onShowAssets.Add(this, [this](const std::vector<XLQ::Data::AssetStruct>& rewards, bool isPreview) {
        claimRewardsCover->ShowClaimRewardsPanel(rewards, isPreview);
    });
    // These two are tied to the cover itself, and the parameters of its method match those of the
    // event, so no lambda is needed in between.
    onShowConfirm.Add(confirmCover.Get(), &UI::ScreenCover::ConfirmCover::ShowConfirm);
    onShowNotify.Add(notifyCover.Get(), &UI::ScreenCover::NotifyCover::ShowNotify);
}
