#pragma once

#include "combat/skills/CharacterSkill.h"
#include "engine/physics/Layers.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace Engine {
class BoxCollider;
class LineView;
class ParticleEmitter;
}  // namespace Engine

namespace XLQ::Combat {
class SkillImpacter;
}

namespace XLQ::Enemies {

/// The drowned king's beam: his mouth fills with light, then at slot 0 he breathes a beam that starts on the ground
/// 3 units under him and sweeps 30 units ahead within 2 s, held until the attack ends. It stops at the first ground,
/// wall or foe on `impactableLayer`, and its box covers exactly the beam that shows.
class Boss2Attack3 final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    void InitLazer();
    void UpdateLazer();
    void StopCastingLazer();

    bool IsLazerCasted() const { return isLazerCasted; }
    Engine::Vec2 HitPoint() const { return hitPoint; }

protected:
    void OnTriggerMainEvent() override;

private:
    Engine::Ref<Engine::Transform> startPoint;
    Engine::LayerMask impactableLayer;
    Engine::Ref<Engine::LineView> lazerLine;
    Engine::Vec2 hitPoint{0};
    Engine::Ref<Engine::Transform> targetLazer;
    Engine::Ref<Combat::SkillImpacter> skillImpacter;
    Engine::Ref<Engine::BoxCollider> impacterBox;
    bool isLazerCasted = false;
    Engine::Vec2 lazerSize{6, 0.7f};  ///< The beam's length and thickness.
    Engine::Ref<Engine::ParticleEmitter> beamStart;
    Engine::Ref<Engine::SceneObject> beamEnd;
    Engine::Tween sweep;
};

/// Makes a beam's light flow outward along it: the line's repeating sprite moves one repeat a second toward its end.
class DemoLazer final : public Engine::Component {
private:
    void OnCreated() override;
    void OnEnabled() override;
    Engine::Routine Flow();

    Engine::Ref<Engine::LineView> lineRenderer;
};

}  // namespace XLQ::Enemies
