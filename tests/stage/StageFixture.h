#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/ComponentTable.h"
#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/states/StateMachine.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "data/DataManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/pieces/SegmentItem.h"
#include "support/EngineTest.h"

/// A unit with nothing but a side, a kind and a place, that notes whom the stage announces to it.
class FakeUnit final : public Engine::Component, public XLQ::Combat::IComponentManager {
public:
    using Unit = Engine::Ref<XLQ::Combat::IComponentManager>;

    bool ally = false;
    XLQ::Combat::CharacterType type = XLQ::Combat::CharacterType::Creep;
    std::vector<Unit> told;
    Engine::Ref<XLQ::Combat::StateMachine> machine;

    void AddOnReadyListener(Engine::Handler<>) override {}
    XLQ::Combat::CharacterAnimation& CharacterAnimation() override { throw Missing(); }
    XLQ::Combat::CharacterMovement& CharacterMovement() override { throw Missing(); }
    XLQ::Combat::CharacterSkillManager& SkillManager() override { throw Missing(); }
    XLQ::Combat::CharacterStatManager& StatManager() override { throw Missing(); }
    XLQ::Combat::CharacterEffectController& EffectController() override { throw Missing(); }
    XLQ::Combat::CharacterBody& CharacterBody() override { throw Missing(); }
    Engine::Transform& Transform() override { return GetTransform(); }
    Engine::Vec2 CenterPosition() override { return GetTransform().Position() + Engine::Vec2(0, 1); }
    XLQ::Combat::StateMachine& CharacterStateMachine() override { return *machine; }
    Engine::Body& Rigid2D() override { throw Missing(); }
    XLQ::Combat::InputManager* InputManager() override { return nullptr; }
    bool IsAlly() override { return ally; }
    XLQ::Combat::CharacterType CharacterType() override { return type; }
    bool AiOn() override { return true; }
    bool Targetable() override { return true; }
    void SetTargetable(bool) override {}
    void OnWakeUp() override {}
    void OnGoSleep() override {}
    Unit FindTarget(bool) override { throw Missing(); }
    std::vector<Unit> FindCharacterUnitsInRanged(IComponentManager&, float, bool) override { throw Missing(); }
    void OnUnitTargetableChanged(Unit unit) override { told.push_back(unit); }
    void SwitchWeapon() override {}
    void SwitchAiMode() override {}

private:
    static std::logic_error Missing() { return std::logic_error("a fake unit has no parts"); }
};

/// What a fake unit is hit through, so that what touches its collider finds the unit behind it; or something that is
/// no unit, when `unit` is empty.
class FakeHurtBox final : public Engine::Component, public XLQ::Combat::IImpactableObject {
public:
    Engine::Ref<FakeUnit> unit;

    XLQ::Combat::IComponentManager* Components() override { return unit.Get(); }
    void GetDamaged(const XLQ::Combat::Damage&) override {}
    void GetDamagedByTrap(const XLQ::Combat::TrapDamage&) override {}
    void AddRunOutOfHealthListener(Engine::Handler<>) override {}
    void RemoveRunOutOfHealthListener(const Engine::Handler<>&) override {}
    void DefineItsCollider() override {
        XLQ::Gameplay::DefinedImpactableObject::DefineImpactableCollider(*GetComponent<Engine::Collider>(), *this);
    }
};

/// Runs the real stage scene on a level of the test's own, empty unless the test writes one.
class StageTest : public EngineTest {
protected:
    /// The base of collectibles is offered too, though content uses only its kinds.
    StageTest()
        : EngineTest(App::ComponentTable().Add<FakeUnit>("FakeUnit").Add<XLQ::Segment::SegmentItem>("SegmentItem")) {
        WriteContent("scenes/TestScene", "{}");
    }

    /// Loads the stage and runs it until play has started.
    void StartStage(GameMode mode = GameMode::TestScene) {
        Config().SetGameMode(mode);
        // As a menu would: Veyko as saved, and in the arena Kata as his opponent.
        auto& data = XLQ::Data::DataManager::Instance();
        Config().SetPlayerHeroAttributeSet(data.GetPlayerHeroAttributeSet(0));
        Config().SetOpponentHeroAttributeSet(data.GetPlayerHeroAttributeSet(1));
        Engine::Scenes::Load("Gameplay");
        RunFor(0.7f);
    }

    static GameplayConfig& Config() { return *ConfigAssetRegistry::GameplayConfig(); }
    static XLQ::Gameplay::GameplayController& Controller() {
        return XLQ::Gameplay::GameplayManager::Instance()->GameController();
    }

    FakeUnit& AddUnit(Engine::Vec2 position, bool ally = false,
                      XLQ::Combat::CharacterType type = XLQ::Combat::CharacterType::Creep) {
        const auto object = Spawn("FakeUnit: {}");
        object->GetTransform().SetPosition(position);
        auto& unit = *object->GetComponent<FakeUnit>();
        unit.ally = ally;
        unit.type = type;
        return unit;
    }
};
