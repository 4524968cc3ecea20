/*
 * Passes stage numbers on to the HUD's separate views, which are all optional: a call for a view
 * that is not set does nothing. UpdateViewOnStart reads the model once to switch on and fill the
 * views its mission targets call for. After that the Update methods take plain values from the
 * caller; this class keeps no copy of the model, so a changed count is not shown until someone
 * passes it in.
 */
#include "stage/hud/GameplayDataView.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "stage/GameplayModel.h"
#include "stage/hud/ViewModules.h"

namespace XLQ::Gameplay {

void GameplayDataView::Describe(Engine::Fields& fields) {
    fields("imgAvatar", imgAvatar)("timeView", timeView)("lifeView", lifeView)("healthView", healthView);
    fields("soulView", soulView)("tokenView", tokenView)("killView", killView)("lootItemsView", lootItemsView);
}

// The model needs its mission targets before this call, since the list decides which views are
// switched on. Views are enabled here but not disabled, so one without a target keeps the state it
// already had.
void GameplayDataView::UpdateViewOnStart(const GameplayModel& data) {
    // Written before the loop, so the timer gets its starting value even in a stage without a time
    // target.
    if (timeView) timeView->UpdateGameTimer(data.TimePassInsec());
    for (const auto& target : data.MissionTargets()) {
        using enum Story::TargetType;
        switch (target.Type()) {
            case None:
                break;
            case Time:
                if (timeView) {
                    timeView->EnableView(true);
                    timeView->ShowTimeTarget(data.TargetTimeInSec());
                }
                break;
            case Kills:
                if (killView) {
                    // Only the target is written here; the number of kills arrives through
                    // UpdateKillsView.
                    killView->ShowTargetKills(data.TargetKills());
                    killView->EnableView(true);
                }
                break;
            case Soul:
                if (soulView) {
                    soulView->EnableView(true);
                    // The count so far is passed along with the target, so the view starts with
                    // both numbers, such as 0 of 50.
                    soulView->UpdateMissionSoulView(data.CollectedSoul(), data.TargetSoul());
                }
                break;
            case Token:
                if (tokenView) {
                    tokenView->EnableView(true);
                    tokenView->ShowTargetToken(data.TargetToken());
                    tokenView->UpdateMissionTokenView(data.CollectedToken(), data.TargetToken());
                }
                break;
            case LifeUsed:
                // Shows the lives the player was registered with, not the target's limit on lives
                // used. Unlike the other cases, this one does not switch its view on.
                UpdatePlayerLifeView(data.RegistedPlayerLife());
                break;
            default:
                // A new target type needs a case here as well as in the model's two switches, or
                // the stage's start ends in this exception.
                throw std::out_of_range("unknown mission target type");
        }
    }
}

void GameplayDataView::UpdateGameTimer(int timePassInSec) {
    if (timeView) timeView->UpdateGameTimer(timePassInSec);
}

void GameplayDataView::UpdatePlayerLifeView(int lifeLeft) {
    if (lifeView) lifeView->UpdatePlayerLifeView(lifeLeft);
}

void GameplayDataView::UpdatePlayerHealthView(float currentHealth, float maxHealth) {
    if (healthView) healthView->UpdatePlayerHealthView(currentHealth, maxHealth);
}

void GameplayDataView::UpdateKillsView(int kills, int targetKills) {
    if (killView) killView->UpdateKillsView(kills, targetKills);
}

void GameplayDataView::UpdateMissionSoulView(int collectedSoul, int targetSoul) {
    if (soulView) soulView->UpdateMissionSoulView(collectedSoul, targetSoul);
}

void GameplayDataView::UpdateMissionTokenView(int collectedToken, int targetToken) {
    if (tokenView) tokenView->UpdateMissionTokenView(collectedToken, targetToken);
}

void GameplayDataView::UpdateLootItemsView(const std::vector<Data::AssetStruct>& lootItems) {
    if (lootItemsView) lootItemsView->UpdateLootItemsView(lootItems);
}

void GameplayDataView::UpdateAvatar(Engine::Sprite sprite) {
    if (imgAvatar) imgAvatar->SetSprite(sprite);
}

void GameplayDataView::EnableView(bool isEnable) {
    // Switches the whole panel's object and leaves the separate views' own active states as they
    // were set.
    Owner().SetActive(isEnable);
}

}  // namespace XLQ::Gameplay
