#include "combat/hits/SkillImpacter.h"

#include "combat/IImpactableObject.h"
#include "combat/skills/ISkill.h"
#include "core/config/GameStatic.h"
#include "engine/content/Fields.h"
#include "stage/DefinedImpactableObject.h"

namespace XLQ::Combat {

void SkillImpacter::Describe(Engine::Fields& fields) {
    fields("timeLife", timeLife);
}

void SkillImpacter::Init(Engine::Ref<ISkill> castBySkill) {
    iSkill = std::move(castBySkill);
}

void SkillImpacter::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void SkillImpacter::OnEnabled() {
    // A strike that opens the box again before the last one has closed gets its whole time: the older switch-off
    // would otherwise cut it short.
    CancelCalls(GameStatic::disableImpacter);
    if (timeLife > 0) CallLater(GameStatic::disableImpacter, timeLife, [this] { DisableImpacter(); });
}

void SkillImpacter::DisableImpacter() {
    if (iSkill) iSkill->OnFinishCausingDamage();
    SetActive(false);
}

void SkillImpacter::DisableObject() {
    SetActive(false);
}

void SkillImpacter::OnTriggerEnter(Engine::Collider& other) {
    if (const auto target = Gameplay::DefinedImpactableObject::GetImpactableObject(other)) ImpactOnTarget(*target);
}

void SkillImpacter::ImpactOnTarget(IImpactableObject& target) {
    if (iSkill) iSkill->ImpactOnTarget(target);
}

}  // namespace XLQ::Combat
