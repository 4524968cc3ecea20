/*
 * Shared ground for tests of things that strike. NotingSkill takes the place of a real skill and
 * records each target and each finished strike it is told of, while Crate is a target that
 * registers its colliders as soon as it is created. HitTest adds both to the component table,
 * loads an empty scene and spawns the skill, so a test only has to bind its hit object to `skill`
 * and put bodies in the way with Place.
 */
#pragma once

#include <vector>

#include "app/ComponentTable.h"
#include "combat/IImpactableObject.h"
#include "combat/skills/ISkill.h"
#include "combat/stats/Damage.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "stage/DefinedImpactableObject.h"
#include "support/EngineTest.h"

/// A skill that only notes what its hit objects hand it.
class NotingSkill final : public Engine::Component, public XLQ::Combat::ISkill {
public:
    // Plain pointers in the order of the strikes, with repeats kept, so the size counts strikes
    // and not distinct targets. They own nothing and must not be followed once the struck object
    // is destroyed.
    std::vector<XLQ::Combat::IImpactableObject*> targets;
    int finishes = 0;

    void ImpactOnTarget(XLQ::Combat::IImpactableObject& target) override { targets.push_back(&target); }
    void OnFinishCausingDamage() override { ++finishes; }

    std::string Name() override { return "Noting"; }
    void InitState(XLQ::Combat::IComponentManager&) override {}
    void UpdateState(float) override {}
    void EnterState() override {}
    void ExitState() override {}
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override {}
    void OnInputAttack() override {}
    void OnInputTool() override {}
    void OnInputDash() override {}
    void OnInputStopMove() override {}
    void OnTriggerSkill(Engine::Ref<ISkill>) override {}
    void OnHit(int) override {}
    void OnVictory(int) override {}
    void OnHitClimbBlock() override {}
    void ForceByTrampolines(Engine::Vec2, Engine::Vec2) override {}
    void OnSwitchAiMode() override {}
    void OnUnitTargetableChanged(Engine::Ref<XLQ::Combat::IComponentManager>) override {}
    void OnAwake() override {}
    void OnStart() override {}
    void InitSkill() override {}
    // Ready at all times, so no cooldown can hold back a strike in these tests.
    bool IsAvailable() override { return true; }
    void OnRefreshed() override {}
    void BeTriggered() override {}
    float HorizontalRange() override { return 1; }
    float VerticleRange() override { return 1; }
    void ReportTargetTakeDamage(float) override {}
};

/// Something that takes damage through every collider on its object, like a breakable crate.
class Crate final : public Engine::Component, public XLQ::Combat::IImpactableObject {
public:
    // A crate has no unit components behind it, so code that strikes one must cope with null here.
    XLQ::Combat::IComponentManager* Components() override { return nullptr; }
    void GetDamaged(const XLQ::Combat::Damage&) override {}
    void GetDamagedByTrap(const XLQ::Combat::TrapDamage&) override {}
    void AddRunOutOfHealthListener(Engine::Handler<>) override {}
    void RemoveRunOutOfHealthListener(const Engine::Handler<>&) override {}
    // Ties each collider on this object to the crate, which is how a contact with the collider
    // leads to the target. It covers the colliders present at the time of the call; one added
    // later needs another call.
    void DefineItsCollider() override {
        for (const auto& collider : Owner().GetComponents<Engine::Collider>())
            XLQ::Gameplay::DefinedImpactableObject::DefineImpactableCollider(*collider, *this);
    }

private:
    void OnCreated() override { DefineItsCollider(); }
};

/// The game's components, the two above, and a resting crate and a plain wall to strike.
class HitTest : public EngineTest {
protected:
    // The table must know both test components before the first Spawn names them. The scene is
    // loaded before the skill is spawned, so that the skill lives in it.
    HitTest() : EngineTest(App::ComponentTable().Add<NotingSkill>("NotingSkill").Add<Crate>("Crate")) {
        WriteContent("scenes/Empty", "{}");
        Engine::Scenes::Load("Empty");
        Step();
        skill = Spawn("NotingSkill: {}")->GetComponent<NotingSkill>();
    }

    /// A body on the enemies' layer that physics leaves where it is.
    Engine::Ref<Engine::SceneObject> Place(Engine::Vec2 position, bool takesDamage = true) {
        // Without the Crate line the same body, layer and box remain but no target is registered,
        // which makes it a plain wall. The box is 1 by 1, so a body at x 3 reaches from 2.5 to
        // 3.5.
        const auto object = Spawn(std::string(takesDamage ? "Crate: {}\n" : "") +
                                  "layer: EnemyBody\n"
                                  "Body: {gravityScale: 0}\n"
                                  "BoxCollider: {size: [1, 1]}\n");
        object->GetTransform().SetPosition(position);
        return object;
    }

    Engine::Ref<NotingSkill> skill;
};
