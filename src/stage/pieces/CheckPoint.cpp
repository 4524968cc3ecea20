/*
 * Records the checkpoint the stage has reached and can offer a video for a heal there. A touch
 * sets the index, plays the effects and may show the video button; its click runs OnClickShowAds,
 * which stops time and asks for confirmation. The callbacks then lead to CloseVideoOffer, directly
 * on a refusal or through OnFinishVideoAds when the video was watched.
 */
#include "stage/pieces/CheckPoint.h"

#include "core/covers/ScreenCover.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "core/util/GameUtilities.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "online/AdsManager.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/loot/LootController.h"

namespace XLQ::Gameplay {
namespace {

// An unset item and a pool that gives no object both pass quietly, so an effect may be left out.
void ShowPooled(const std::optional<Common::Pooling::ObjectPoolItem>& item, Engine::Vec2 at) {
    if (!item) return;
    const auto fx = Common::Pooling::ObjectPooler::Instance().GetPooledObject(*item);
    if (!fx) return;
    fx->GetTransform().SetPosition(at);
    fx->SetActive(true);
}

}  // namespace

void CheckPoint::Describe(Engine::Fields& fields) {
    fields("index", index)("fxRevivalItem", fxRevivalItem)("fxCheckPointImpactItem", fxCheckPointImpactItem);
    fields("offsetY", offsetY)("completeDirection", completeDirection)("litLook", litLook);
    fields("canvasBtnVideo", canvasBtnVideo);
    fields.Action("OnClickShowAds", this, &CheckPoint::OnClickShowAds);
    fields.Check(index >= 0, "index", "counts from 0");
}

void CheckPoint::OnCreated() {
    GameplayController::RegistCheckPoint(*this);
}

void CheckPoint::OnStarted() {
    // Checkpoint 0 is where the stage begins: it is set without a touch, effect or sound.
    if (index == 0) GameplayController::SetCheckPoint(0, 0);
}

void CheckPoint::OnTriggerEnter(Engine::Collider&) {
    // Staying at or re-entering the current checkpoint does not repeat its effects. Going from 1
    // to 2 and back to 1 does set 1 again, with its burst and sound.
    if (index == 0 || GameplayController::CheckPointIndex() == index) return;
    GameplayController::SetCheckPoint(index, completeDirection);
    if (litLook) litLook->SetActive(true);
    ShowPooled(fxCheckPointImpactItem, GetTransform().Position());
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::CheckPoint_impact);
    // The offer is weighed only at the first touch that gets this far; a later return does not
    // bring the button back.
    if (!alreadyCheck && canvasBtnVideo) {
        const auto stage = GameplayManager::Instance();
        if (stage && stage->GameController().IsCheckPointVideoAvailable(index)) canvasBtnVideo->SetActive(true);
    }
    alreadyCheck = true;
}

void CheckPoint::ActiveFx() {
    ShowPooled(fxRevivalItem, GetTransform().Position() + Engine::Vec2(0, offsetY));
}

void CheckPoint::OnClickShowAds() {
    // The heal offer names no placement.
    if (!AdsManager::IsVideoRewardAvailable("")) {
        ScreenCover::ShowToast("The video is not ready yet");
        // The button goes away with the message, since there is no video to play; time has not
        // been stopped yet at this point.
        if (canvasBtnVideo) canvasBtnVideo->SetActive(false);
        return;
    }
    // Play stands still behind the dialog and the video until CloseVideoOffer sets the scale back
    // to 1.
    GameUtilities::SetTimeScale(0);
    // The callbacks run later, when this component may be gone, so each holds a reference and
    // tests it before use.
    const Engine::Ref<CheckPoint> self(this);
    const auto decline = [self] {
        if (self) self->CloseVideoOffer();
    };
    ScreenCover::ShowConfirm(
        "All your health will be restored", "Watch a video to restore your health?",
        [self, decline] {
            // Only the first callback leads to the reward; either of the other two closes the
            // offer without heal or loot.
            AdsManager::ShowVideoRewardedAds(
                "",
                [self] {
                    if (self) self->OnFinishVideoAds();
                },
                decline, decline);
        },
        decline);
}

void CheckPoint::CloseVideoOffer() {
    GameUtilities::SetTimeScale(1);
    if (canvasBtnVideo) canvasBtnVideo->SetActive(false);
}

void CheckPoint::OnFinishVideoAds() {
    // Time runs again before the heal and the drop, so the loot does not appear in a stopped
    // stage.
    CloseVideoOffer();
    if (const auto stage = GameplayManager::Instance()) stage->GameController().OnFinishRegenVideo();
    // The video also earns a drop of the stage's loot, by the shrine.
    LootController::GenerateLootItems(false, GetTransform().Position(), {});
}

}  // namespace XLQ::Gameplay
