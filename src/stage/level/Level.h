#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace XLQ::Gameplay {

class LevelFile;

/// Builds a level from its file under `content/levels/` when its object is made: the theme's backdrop, the ground
/// with its collider and its edges drawn, the common pieces of the grid, and the pieces with settings. The level is
/// placed so that its start lies at the world's origin. It also keeps the stage's camera within the level.
class Level final : public Engine::Component {
public:
    /// `level`: the file's name under `content/levels/`, which is read, and checked, with the scene.
    void Describe(Engine::Fields& fields) override;

    /// The world's rectangle that the level's grid covers.
    Engine::Rect Bounds() const;

private:
    void OnCreated() override;

    void BuildGround(Engine::SceneObject& grid) const;
    void BuildEdges(Engine::SceneObject& grid) const;
    void PlacePieces(Engine::SceneObject& grid) const;
    void Dress(Engine::SceneObject& grid) const;

    std::shared_ptr<const LevelFile> file;
};

}  // namespace XLQ::Gameplay
