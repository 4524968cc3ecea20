#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry {
class EntryModelController;
}

namespace XLQ::Entry::Arena {

class RankIconShower;

/// The opponent preview: the player's hero and the opponent found, face to face, each with name, rank badge and
/// combat power, and the button that starts the battle.
class PvpFindOpponentPanel final : public Engine::Component {
public:
    static constexpr std::string_view CP_FORMAT = "CP <color=#FFC300FF>{0}</color>";

    void Describe(Engine::Fields& fields) override;

    /// Hands over to the stage: an arena battle behind the loading cover.
    void StartBattle();
    void SetActive(bool isActive);

private:
    void OnEnabled() override;

    Engine::Ref<EntryModelController> playerModel, opponentModel;
    Engine::Ref<RankIconShower> playerRankIcon, opponentRankIcon;
    Engine::Ref<Engine::UiText> txtPlayerName, txtPlayerCp, txtOpponentName, txtOpponentCp;
};

}  // namespace XLQ::Entry::Arena
