#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry::Arena {

/// One battle of the history: the opponent, the date, won or lost, and the points it brought.
class HistoryPvpElement final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// `name` is the opponent's name, then "^" and the date, as the backend keeps it.
    void Show(const std::string& name, const std::string& status, const std::string& score);

private:
    Engine::Ref<Engine::UiText> txtNameOppent, txtStatus, txtTime, txtScoreBonus;
    Engine::Ref<Engine::SceneObject> wonLook;  ///< Shown for a win.
};

/// The player's last battles, newest as the backend orders them, in a fixed number of rows. It asks each time it
/// is shown; a failed answer leaves the rows as they were.
class PvpHistoryPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void OnGetHistory(const nlohmann::json& data);
    const std::vector<Engine::Ref<HistoryPvpElement>>& Rows() const { return listElement; }

private:
    void OnEnabled() override;

    std::vector<Engine::Ref<HistoryPvpElement>> listElement;
    Engine::Ref<Engine::SceneObject> contentTf;
    Engine::Ref<Engine::SceneObject> emptyNote;  ///< Shown while no battle is listed.
};

}  // namespace XLQ::Entry::Arena
