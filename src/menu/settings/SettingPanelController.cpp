/*
 * Shows the state of sound, account, rank and links, and passes button presses on to the services
 * behind them. The panel keeps no copy of what it shows: OnEnabled reads everything again on each
 * showing, and CheckHasUser and CheckRankInfo are run again when an account request has changed
 * something. The methods that sign in, sign out and move the cloud copy belong to the same class
 * and share these refreshes. Ways to other screens go through the menu root, which may be absent.
 */
#include "menu/settings/SettingPanelController.h"

#include "core/AppSettings.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "menu/arena/RankIconShower.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "online/SocialSignIn.h"
#include "online/XLQServer.h"
#include "online/arena/ArenaAccount.h"
#include "online/arena/PvpRankingConfig.h"

namespace XLQ::Entry::Settings {
namespace {

// Gives null when there is no menu root, so callers test the result and do nothing in that case.
MainMenuController* MainMenu() {
    const auto root = EntryController::Instance();
    return root ? &root->MainMenuController() : nullptr;
}

}  // namespace

void SettingPanelController::Describe(Engine::Fields& fields) {
    fields.Required("toggleMusic", toggleMusic).Required("toggleSound", toggleSound);
    fields.Required("btnRestore", btnRestore).Required("btnBackup", btnBackup);
    fields.Required("btnSignIn", btnSignIn).Required("btnSignOut", btnSignOut).Required("playerName", playerName);
    fields.Required("pvpRankInfo", pvpRankInfo).Required("pvpRecommend", pvpRecommend);
    fields.Required("rankIconShower", rankIconShower).Required("highestRankRecord", highestRankRecord);
    // The three link buttons are not required, so ShowLinks tests each before use. The other
    // controls are used without a test.
    fields("btnFanpage", btnFanpage)("btnGroup", btnGroup)("btnPolicy", btnPolicy);
    fields.Required("developerTools", developerTools);
    fields.Action("SwitchToggleMusic", this, &SettingPanelController::SwitchToggleMusic);
    fields.Action("SwitchToggleSound", this, &SettingPanelController::SwitchToggleSound);
    fields.Action("SignIn", this, &SettingPanelController::SignIn);
    fields.Action("RestoreData", this, &SettingPanelController::RestoreData);
    fields.Action("BackupData", this, &SettingPanelController::BackupData);
    fields.Action("SignOut", this, &SettingPanelController::SignOut);
    fields.Action("OnClickSocialFanpage", this, &SettingPanelController::OnClickSocialFanpage);
    fields.Action("OnClickSocialGroup", this, &SettingPanelController::OnClickSocialGroup);
    fields.Action("OnClickPolicy", this, &SettingPanelController::OnClickPolicy);
    fields.Action("OnClickFeedbackPanel", this, &SettingPanelController::OnClickFeedbackPanel);
    fields.Action("OnClickOpenPvp", this, &SettingPanelController::OnClickOpenPvp);
    fields.Action("ChangeSeasonState", this, &SettingPanelController::ChangeSeasonState);
    fields.Action("ResetAttackTurn", this, &SettingPanelController::ResetAttackTurn);
}

void SettingPanelController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void SettingPanelController::OnEnabled() {
    // The switches show "on" while the managers store "muted", hence the negation.
    toggleMusic->SetOnSilently(!SoundManager::IsMuteMusic());
    toggleSound->SetOnSilently(!SoundManager::IsMuteSound());
    developerTools->SetActive(ConfigAssetRegistry::GameConfig()->IsEnableTestTool());
    ShowLinks();
    CheckHasUser();
    CheckRankInfo();
}

void SettingPanelController::OnDestroyed() {
    // A sign-in may still be waiting for its answer, and its listener points at this panel. The
    // check for existence comes first so that tearing down does not ask for a service that is
    // already gone.
    if (SocialSignIn::Exists())
        SocialSignIn::Instance().LoginResponse.Remove(this, &SettingPanelController::HandleLoginResponse);
}

void SettingPanelController::ShowLinks() {
    const auto& settings = AppSettings::Current();
    if (btnFanpage) btnFanpage->SetActive(!settings.fanpageUrl.empty());
    if (btnGroup) btnGroup->SetActive(!settings.groupUrl.empty());
    if (btnPolicy) btnPolicy->SetActive(!settings.policyUrl.empty());
}

// The argument is ignored: the stored setting is flipped, and the switch is then set from the
// result. If the two ever disagree, the stored setting wins.
void SettingPanelController::SwitchToggleMusic(bool /*isMute*/) {
    SoundManager::ToggleMusicSetting();
    SoundManager::Instance().PlaySfxUI(SfxUI::Button_click);
    // Set silently, because a change that ran this action again would flip the setting back.
    toggleMusic->SetOnSilently(!SoundManager::IsMuteMusic());
}

void SettingPanelController::SwitchToggleSound(bool /*isMute*/) {
    SoundManager::ToggleSoundSetting();
    // The click is played after the flip, so it is requested under the new sound setting.
    SoundManager::Instance().PlaySfxUI(SfxUI::Button_click);
    toggleSound->SetOnSilently(!SoundManager::IsMuteSound());
}

// Signing in and signing out exclude each other: with an account, sign-out and backup are open and
// sign-in is closed; without one it is the reverse. Restore needs a cloud copy as well, so an
// account that has never made a backup can back up but not restore.
void SettingPanelController::CheckHasUser() {
    const auto account = Online::SignedInAccount();
    playerName->SetText(account ? account->name : "Not signed in");
    btnSignOut->SetInteractable(account.has_value());
    btnBackup->SetInteractable(account.has_value());
    btnSignIn->SetInteractable(!account);
    btnRestore->SetInteractable(account && account->hasCloudCopy);
}

void SettingPanelController::CheckRankInfo() {
    // The recommendation is the default, set before any test, so the early return leaves the panel
    // in a complete state even if a rank was shown before.
    pvpRankInfo->SetActive(false);
    pvpRecommend->SetActive(true);
    const auto account = Online::SignedInAccount();
    // A negative rank means none. Rank 0 is a real one and gets its icon.
    if (!account || account->rank < 0) return;
    rankIconShower->ShowRankIcon(account->rank);
    pvpRankInfo->SetActive(true);
    pvpRecommend->SetActive(false);
    // The highest rank is judged apart from the current one: a player with rank 2 and a highest
    // rank of -1 sees the icon together with "Invalid".
    highestRankRecord->SetText(
        account->highestRank < 0 ? "Invalid" : Online::PvpRankingConfig::GetFullRankName(account->highestRank));
}

void SettingPanelController::OnClickSocialFanpage() {
    // The address is copied into the callback, so the answer does not depend on the panel still
    // being there.
    const std::string url = AppSettings::Current().fanpageUrl;
    ScreenCover::ShowConfirm("Visit Fanpage?", "Visit the game's fan page on the social network?",
                             [url] { Engine::Device::OpenUrl(url); });
}

void SettingPanelController::OnClickSocialGroup() {
    const std::string url = AppSettings::Current().groupUrl;
    ScreenCover::ShowConfirm("Visit Group?", "Visit the game's group on the social network?",
                             [url] { Engine::Device::OpenUrl(url); });
}

void SettingPanelController::OnClickPolicy() {
    Engine::Device::OpenUrl(AppSettings::Current().policyUrl);
}

void SettingPanelController::OnClickFeedbackPanel() {
    if (auto* menu = MainMenu()) menu->OpenFeedbackPanel();
}

void SettingPanelController::OnClickOpenPvp() {
    // Without an account the settings stay open behind the notice, where the sign-in button is.
    // With one they close before the arena opens.
    if (!Online::SignedInAccount()) return ScreenCover::ShowNotify("LOGIN NEEDED", "You need to login to join Arena");
    SetActive(false);
    if (auto* menu = MainMenu()) menu->OnClickArena();
}

void SettingPanelController::ChangeSeasonState(int state) {
    XLQServer::Instance().SendChangeSeasonState(state);
}

void SettingPanelController::ResetAttackTurn() {
    XLQServer::Instance().SendResetTurnAttack();
}

// Called by the fallback timer of a transfer. It lowers the cover and nothing else: the request is
// not cancelled, and a final report that arrives later still runs its own ending.
void SettingPanelController::DisableScreenCover() {
    ScreenCover::EnableProcessCover(false);
}

}  // namespace XLQ::Entry::Settings
