#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"
#include "engine/time/Routine.h"

namespace Engine {
class Skeleton;
}

namespace XLQ::Combat {
class SkillImpacter;
}

namespace XLQ::Enemies {

/// The cinder warlord's burst: fire gathers in its fist and on its glaive, and at slot 0 five pooled shots leave its
/// body at once, left, right, up, up-left and up-right, each at `projectileSpeed` for `projectileTimeLife`. An empty
/// pool or a shot template without a `Projectile` is a content error and throws.
class Boss3Attack1 final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void ImpactOnTarget(Combat::IImpactableObject& target) override;
    /// One shot from `launchPos` along `direction`, which the shot makes unit length.
    void LaunchProjectTile(Engine::Vec2 direction);

protected:
    void OnTriggerMainEvent() override;

private:
    Common::Pooling::ObjectPoolItem projectileItem;
    Engine::Ref<Engine::Transform> launchPos;
    float projectileSpeed = 30;    ///< Units per second.
    float projectileTimeLife = 1;  ///< Seconds of flight.
};

class Boss3FireColume;

/// The warlord's row of fire: it drives its glaive into the ground at slot 0 (nothing, when a stronger hit broke
/// the attack), the camera shakes, and a column erupts under it; then every `offsetTime` a pair more, `offsetX`
/// further out on either side, five pairs in all. The row runs on after the attack ends, until the warlord's object
/// is put away; each column burns out by its own timer.
class Boss3Attack3 final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void ImpactOnTarget(Combat::IImpactableObject& target) override;
    /// After each column's burn: the roar, and the hit sound too once the row has drawn blood.
    void OnFinishCausingDamage() override;
    /// A pooled column bound to this attack, or nothing when the pool gives none.
    Engine::Ref<Boss3FireColume> GetFireColume();

protected:
    void OnAnimationEnd() override;
    void OnTriggerMainEvent() override;

private:
    Engine::Routine SpawnColumns();
    void PlaceColumn(Engine::Vec2 position);

    Common::Pooling::ObjectPoolItem fireColumeItem;
    float offsetTime = 0.5f;  ///< Seconds between one pair and the next.
    float offsetX = 4;        ///< Units between neighbouring columns.
    Engine::RoutineHandle columns;
};

/// One fire column: the ground cracks and glows as it is shown, half a second later its hit box opens for the box's
/// own life, and after `timeLife` it goes back to its pool.
class Boss3FireColume final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void DefineSkill(Engine::Ref<Combat::CharacterSkill> skill);
    void SetActive(bool isActive);
    void EnableImpacter();
    void DisableObject();

private:
    void OnEnabled() override;

    float timeLife = 1;                           ///< Seconds shown; 0 for ever.
    Engine::Ref<Combat::SkillImpacter> impacter;  ///< The pillar's box, on a child.
    Engine::Ref<Engine::Skeleton> skeleton;       ///< What plays the eruption each time the column is shown.
};

}  // namespace XLQ::Enemies
