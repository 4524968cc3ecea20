#pragma once

#include <vector>

#include "data/stats/Stats.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiRect;
}

namespace XLQ::Entry::Character {

class TextStat;

/// The folding list of a hero's six stats, on the hero page and the gear screen. It always shows the hero that its
/// screen shows, and reads that hero's records again whenever it opens or is told to, so that a level-up or a piece
/// of gear put on or taken off shows at once. With `isShowStatBonusFromGear` the worn gear is added.
class AllStatsPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Fills the six rows (made on first use) with these stats, named for `heroId`'s screen.
    void ShowStatsContent(const Combat::Stats& stats, int heroId);
    /// The hero whose stats it shows; shown again at once if it is open.
    void SetHeroId(int id);
    int HeroId() const { return heroId; }
    /// Opens or folds the list.
    void OnToggleClicked();
    /// Reads the hero's stats again; nothing while folded.
    void UpdateStat();
    void SetActive(bool isActive);
    bool IsOpen() const { return isActive; }
    const std::vector<Engine::Ref<TextStat>>& Rows() const { return listTextStats; }

private:
    void OnEnabled() override;

    Engine::Ref<Engine::UiRect> statPanel, btnSwich;
    Engine::Ref<Engine::SceneObject> rowParent;
    Engine::Template textStatTemplate;
    bool isActive = false;
    bool isShowStatBonusFromGear = false;
    std::vector<Engine::Ref<TextStat>> listTextStats;
    int heroId = 0;
};

}  // namespace XLQ::Entry::Character
