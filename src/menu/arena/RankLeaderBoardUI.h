#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry::Arena {

/// One place on the leaderboard: number, name, score, a mark for the top ten who go up a tier next season, and a
/// highlight on the player's own row.
class RankElement final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void InitElement(const std::string& rankNumber, const std::string& name, const std::string& score,
                     bool isUpLevelNextSeason, bool isMe);
    bool IsMe() const;
    bool IsUpLevelNextSeason() const;

private:
    Engine::Ref<Engine::UiText> txtRankNumber, txtName, txtScore;
    Engine::Ref<Engine::SceneObject> txtUpLevelNextSeason, selected;
};

/// The season's leaderboard: exactly the rows of the last answer, the player's own picked out by account id.
class RankLeaderBoardUI final : public Engine::Component {
public:
    static constexpr int PROMOTED_PLACES = 10;

    void Describe(Engine::Fields& fields) override;

    void ShowLeaderboardData();
    /// Row `index`: one made earlier, or a new copy of the row template as the last child of `content`.
    RankElement& GetLeaderboardItemByIndex(int index);
    /// The rows that show now.
    std::vector<Engine::Ref<RankElement>> ShownRows() const;

private:
    void OnEnabled() override;

    Engine::Template rankElementTemplate;
    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::SceneObject> emptyNote;  ///< Shown while the board has no row.
    std::vector<Engine::Ref<RankElement>> listLeaderboardItem;
};

}  // namespace XLQ::Entry::Arena
