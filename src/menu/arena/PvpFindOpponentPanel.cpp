/*
 * Fills both sides of the preview when the panel is enabled: the player from the local data and
 * the signed-in account, the opponent from the gameplay config and PvpDataManager. The player's
 * attribute set is also written to that config, which already has to hold the opponent's.
 * StartBattle then only adds the game mode and has the root load the stage.
 */
#include "menu/arena/PvpFindOpponentPanel.h"

#include <fmt/format.h>

#include <charconv>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/config/LoadingContentConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/widgets/AmountText.h"
#include "data/DataManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "menu/arena/RankIconShower.h"
#include "menu/root/EntryController.h"
#include "menu/root/EntryModelController.h"
#include "online/arena/ArenaAccount.h"
#include "online/arena/PvpDataManager.h"

using XLQ::Online::PvpDataManager;

namespace XLQ::Entry::Arena {
namespace {

std::string CpText(const HeroAttributeSet& set) {
    return fmt::format(fmt::runtime(PvpFindOpponentPanel::CP_FORMAT),
                       UI::AmountText(Data::DataManager::CalculateCpFromAttributeSet(set)));
}

// Reads the leading digits: "12" gives 12. Text that is empty, does not start with a number or
// overflows an int leaves the initial 0, since from_chars does not throw.
int RankOf(const std::string& text) {
    int rank = 0;
    std::from_chars(text.data(), text.data() + text.size(), rank);
    return rank;
}

}  // namespace

void PvpFindOpponentPanel::Describe(Engine::Fields& fields) {
    fields.Required("playerModel", playerModel).Required("opponentModel", opponentModel);
    fields.Required("playerRankIcon", playerRankIcon).Required("opponentRankIcon", opponentRankIcon);
    // Names and combat power are optional in the layout, hence the null checks in OnEnabled;
    // models and badges are required.
    fields("txtPlayerName", txtPlayerName)("txtPlayerCp", txtPlayerCp);
    fields("txtOpponentName", txtOpponentName)("txtOpponentCp", txtOpponentCp);
    fields.Action("StartBattle", this, &PvpFindOpponentPanel::StartBattle);
}

void PvpFindOpponentPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void PvpFindOpponentPanel::OnEnabled() {
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    const auto player = Data::DataManager::Instance().GetPlayerHeroAttributeSet(-1);
    playerModel->ShowModelByHeroAttributeSet(player);
    if (txtPlayerCp) txtPlayerCp->SetText(CpText(player));
    if (const auto account = Online::SignedInAccount()) {
        if (txtPlayerName) txtPlayerName->SetText(account->name);
        playerRankIcon->ShowRankIconOnly(account->rank);
    } else {
        // Without an account the name and badge keep their earlier look, and the rest of the
        // preview is still filled.
        Engine::Log::Error("XLQServer.Instance.MyUser null");
    }
    config.SetPlayerHeroAttributeSet(player);

    const auto& opponent = config.OpponentHeroAttributeSet();
    const auto& season = PvpDataManager::Instance();
    opponentModel->ShowModelByHeroAttributeSet(opponent);
    if (txtOpponentCp) txtOpponentCp->SetText(CpText(opponent));
    if (txtOpponentName) txtOpponentName->SetText(season.OpponentName());
    opponentRankIcon->ShowRankIconOnly(RankOf(season.OpponentRank()));
}

void PvpFindOpponentPanel::StartBattle() {
    SetActive(false);
    // LoadGameplayFromConfig takes no arguments, so the mode has to be in the config before that
    // call.
    ConfigAssetRegistry::GameplayConfig()->SetGameMode(::GameMode::PVP);
    if (const auto cover = ScreenCover::Instance()) cover->SetLoadingTextureType(LoadingContentType::Tower);
    // The root plays the start sound, stops the music, hides itself and loads the stage after the cover's wait.
    if (const auto root = EntryController::Instance()) root->LoadGameplayFromConfig();
}

}  // namespace XLQ::Entry::Arena
