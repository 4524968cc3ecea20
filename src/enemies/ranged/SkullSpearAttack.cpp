/*
 * Throws a pooled spear at a point fixed when the state is entered. The main event launches it
 * unless the attack is broken by then, and LaunchSpear turns the horizontal distance to that point
 * into a force. The spear holds this skill from Init and calls its ImpactOnTarget on a hit.
 */
#include "enemies/ranged/SkullSpearAttack.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "core/pooling/ObjectPooler.h"
#include "enemies/ranged/SkullSpear.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void SkullSpearAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("spearPoolItem", spearPoolItem)("launchPosition", launchPosition)("forcePerMeter", forcePerMeter);
}

void SkullSpearAttack::EnterState() {
    CharacterSkill::EnterState();
    // The position is copied, so a target that moves afterwards is not followed.
    if (const auto target = skillManager->CurrentTarget())
        targetPos = target->CenterPosition();
    else
        targetPos =
            componentManager->Transform().Position() + Engine::Vec2{movement->Direction() * HorizontalRange(), 0};
}

void SkullSpearAttack::OnTriggerMainEvent() {
    if (!brokeAction) LaunchSpear();
}

// Either failure throws, so callers can use the reference without a check.
SkullSpear& SkullSpearAttack::GetSpear() {
    const auto object = Common::Pooling::ObjectPooler::Instance().GetPooledObject(spearPoolItem);
    if (!object) throw std::runtime_error("the pool gave no spear for " + Name());
    const auto spear = object->GetComponent<SkullSpear>();
    if (!spear) throw std::runtime_error(object->Name() + " is no SkullSpear");
    return *spear;
}

void SkullSpearAttack::LaunchSpear() {
    auto& spear = GetSpear();
    spear.Init(this);
    const float dx = targetPos.x - componentManager->CenterPosition().x;
    const float side = dx < 0 ? -1.0f : 1.0f;
    // With the default force, dx = -6 gives -1 * 6 * 250 = -1500 across and 50 up; dx = 1 is
    // raised to 3 and gives 750 across. A dx of 0 counts as right.
    spear.Launch(launchPosition->Position(),
                 {side * std::max(MIN_DISTANCE, std::abs(dx)) * forcePerMeter.x, forcePerMeter.y});
    PlayMainAudio();
}

void SkullSpearAttack::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

}  // namespace XLQ::Enemies
