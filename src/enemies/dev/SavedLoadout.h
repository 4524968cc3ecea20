#pragma once

#include "engine/scene/Component.h"

namespace XLQ::Enemies::Dev {

/// For developers' scenes of the stage: hands the stage the player's saved hero and loadout, as the menu would before
/// a test stage, so that the hero spawns at the level's start and the enemies near it wake. It must come before the
/// stage root in its scene. Nothing in the game uses it.
class SavedLoadout final : public Engine::Component {
private:
    void OnCreated() override;
};

}  // namespace XLQ::Enemies::Dev
