#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Toggle;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Arena {
class RankIconShower;
}

namespace XLQ::Entry::Settings {

/// The settings pop-up: music and sound, the account (sign-in, name, cloud backup and restore, sign-out), the arena
/// rank, the game's pages, the feedback form and the way into the arena. Two developer buttons send the season's
/// administration commands; they show only with the developer switch.
class SettingPanelController final : public Engine::Component {
public:
    /// The preference that holds the social account id of the signed-in player, once a sign-in has succeeded.
    static constexpr std::string_view USER_ID_KEY = "UserIDKey";
    /// Seconds after which a backup or restore that never reports its end lets go of the screen.
    static constexpr float TRANSFER_TIMEOUT = 10;
    static constexpr float CHECK_USER_DELAY = 3;

    void Describe(Engine::Fields& fields) override;

    void SetActive(bool isActive);
    void CheckHasUser();
    void CheckRankInfo();
    void SwitchToggleMusic(bool isMute);
    void SwitchToggleSound(bool isMute);

    void SignIn();
    void HandleSignIn(const std::string& accountId, const std::string& token);
    void HandleLoginResponse(const nlohmann::json& data);
    void RestoreData();
    void BackupData();
    void SignOut();

    void OnClickSocialFanpage();
    void OnClickSocialGroup();
    void OnClickPolicy();
    void OnClickFeedbackPanel();
    void OnClickOpenPvp();
    void ChangeSeasonState(int state);
    void ResetAttackTurn();
    void DisableScreenCover();

private:
    void OnEnabled() override;
    void OnDestroyed() override;
    void ShowLinks();
    /// The fallback of a transfer that never reports its end.
    void DisableScreenCoverLater();
    void OnRestoreProgress(int current, int max);
    void OnBackupProgress(int current, int max);

    Engine::Ref<Engine::Toggle> toggleMusic, toggleSound;
    Engine::Ref<Engine::Button> btnRestore, btnBackup, btnSignIn, btnSignOut;
    Engine::Ref<Engine::UiText> playerName;
    Engine::Ref<Engine::SceneObject> pvpRankInfo, pvpRecommend;
    Engine::Ref<Arena::RankIconShower> rankIconShower;
    Engine::Ref<Engine::UiText> highestRankRecord;
    // Each page's button shows only where the build has its address.
    Engine::Ref<Engine::SceneObject> btnFanpage, btnGroup, btnPolicy;
    Engine::Ref<Engine::SceneObject> developerTools;
    bool isSigningIn = false;     ///< Listening for the social sign-in's answer.
    std::string storedAccountId;  ///< The account that this sign-in began from, if one was kept.
};

}  // namespace XLQ::Entry::Settings
