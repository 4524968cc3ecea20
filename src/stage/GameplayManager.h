#pragma once

#include <memory>

#include "core/config/GameMode.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "stage/GameplayModel.h"

namespace XLQ::Combat {
class InputManager;
}

namespace XLQ::Gameplay {

class GameplayController;

/// The root of the stage scene "Gameplay". When the scene is made it reads the next stage's parameters from
/// `GameplayConfig`, fills the stage's pools, makes the stage model, wakes its `GameplayController` and loads the
/// mode's level on top of the stage scene; once the level has settled it has the controller start play. It ticks the
/// controller every frame.
class GameplayManager final : public Engine::Component {
public:
    /// The running stage's root; empty outside a stage.
    static Engine::Ref<GameplayManager> Instance();
    /// The mode of the running stage, or of the last one after it has ended.
    static ::GameMode GameMode() { return gameMode; }

    GameplayController& GameController() const;
    GameplayModel& Model() const { return *model; }
    void SetModel(std::unique_ptr<GameplayModel> value);

    /// The level of an enemy that has none of its own: the floor in the tower, in a story stage the stage's place in
    /// the campaign less up to a chapter's worth at random, more at the mini-boss and boss stages; 1 elsewhere.
    int GetEnemySpawnLevel() const;
    /// The highest level that a story stage's foes come at, before the chance takes 0 to chapter - 1 levels off.
    static int TopStoryEnemyLevel(int chapter, int stage);

    /// Called once the stage has ended either way.
    void OnGameover(bool isPlayerSuccess);
    /// Loads the stage scene again, with the same parameters.
    void ReplayLevel();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float dt) override;
    void OnDestroyed() override;

    void InitReferences();
    void InitInput();
    /// Loads the level on top of the stage scene, lets it settle with the camera off, then starts play.
    Engine::Routine LoadLevel();

    static inline Engine::Ref<GameplayManager> instance;
    static inline ::GameMode gameMode = ::GameMode::Story;

    Engine::Ref<GameplayController> gameController;
    Engine::Ref<Combat::InputManager> inputManager;
    std::unique_ptr<GameplayModel> model;
};

}  // namespace XLQ::Gameplay
