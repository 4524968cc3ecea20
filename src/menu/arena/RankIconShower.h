#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Arena {

/// The arena rank badge: the tier's picture, the rank's full name and five marks, of which the first sub-rank
/// many are lit. The settings, the season screen, the opponent preview and the season summary wear one.
class RankIconShower final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The picture alone.
    void ShowRankIconOnly(int rankId);
    /// The picture, the name and the marks.
    void ShowRankIcon(int rankId);

private:
    std::vector<Engine::Ref<Engine::SceneObject>> toggles;  ///< The lit look of each mark, first to fifth.
    Engine::Ref<Engine::UiImage> imgRankIcon;
    Engine::Ref<Engine::UiText> txtRankName;
};

}  // namespace XLQ::Entry::Arena
