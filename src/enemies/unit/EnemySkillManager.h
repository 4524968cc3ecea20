#pragma once

#include "combat/skills/CharacterSkillManager.h"

namespace XLQ::Enemies {

/// An enemy's skills. It sees all around: the first opponent within `sightRadius` of the sight point becomes its
/// target. After every skill it waits `delaySelectSkill` seconds before it chooses again, and it may only cast once
/// that wait is over and the chosen skill is ready. In the tower every enemy sees 20 units far.
class EnemySkillManager : public Combat::CharacterSkillManager {
public:
    static constexpr float TOWER_SIGHT_RADIUS = 20;

    void OnStart() override;
    /// The sight and reach tests, then the wait before the next choice.
    void UpdateComponent(float dt) override;
    bool IsAvailableToCast() override;

    float SightRadius() const { return sightRadius; }

protected:
    void CheckOpponentInTheSight() override;
};

}  // namespace XLQ::Enemies
