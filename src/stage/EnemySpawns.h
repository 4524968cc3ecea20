#pragma once

#include <map>

#include "core/pooling/ObjectPoolItem.h"
#include "engine/scene/Math.h"

namespace Engine {
class AudioClip;
struct ShakePreset;
}  // namespace Engine

namespace XLQ::Combat {
class CharacterComponenManager;
}

namespace XLQ::Gameplay {

/// What the tower's waves and the ambushes share to bring an enemy in.
class EnemySpawns {
public:
    EnemySpawns() = delete;

    /// A pooled copy of enemy `id` from the stage's templates, still switched off; `items` keeps one pool entry per
    /// id, made on first use. Throws when the pool gives nothing or the copy is not a unit.
    static Combat::CharacterComponenManager& TakeEnemy(std::map<int, Common::Pooling::ObjectPoolItem>& items, int id);
    /// The pooled spawn effect at `position`, the ground's or the air's, then a shake of the camera and a sound.
    static void PlaySpawnEffects(Engine::Vec2 position, bool isOnGround, const Engine::ShakePreset& shake,
                                 const Engine::AudioClip& sound);
};

}  // namespace XLQ::Gameplay
