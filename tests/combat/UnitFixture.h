#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/ComponentTable.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkill.h"
#include "combat/skills/CharacterSkillManager.h"
#include "combat/states/GroundStates.h"
#include "combat/states/LifeStates.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "support/EngineTest.h"

namespace CombatTest {

using namespace XLQ::Combat;

/// Every clip request, as "Name once" or "Name loop", into one shared list. Clip times and lengths are what a test
/// sets; a clip it never set has both at 0, as the base player reports.
class RecordingAnimation final : public CharacterAnimation {
public:
    static inline std::vector<std::string> played;
    std::map<std::string, float, std::less<>> time, length;

    void PlayAnimation(std::string_view name, bool loop, float) override {
        played.push_back(std::string(name) + (loop ? " loop" : " once"));
    }
    float AnimTime(std::string_view name) override { return Find(time, name); }
    float AnimTimeLength(std::string_view name) override { return Find(length, name); }
    void OnReady() override { played.push_back("(animation ready)"); }

private:
    static float Find(const std::map<std::string, float, std::less<>>& values, std::string_view name) {
        const auto found = values.find(name);
        return found == values.end() ? 0.0f : found->second;
    }
};

/// An idle that stands and takes every command quietly, so that a unit can be ticked and told things in it.
class StandingIdle final : public IdleState {
public:
    void UpdateState(float) override {}
    void ExitState() override {}
};

/// A machine that starts each life in a standing idle, and knows death. A test may define more states.
class TestMachine final : public StateMachine {
public:
    void InitStates() override {
        idleState = CreateState<StandingIdle>();
        DefineStates(idle, idleState);
        DefineStates(die, CreateState<DieState>());
    }
    void OnReady() override { RecordingAnimation::played.push_back("(machine ready)"); }
    void OnSpawn() override {
        ++spawnCount;
        SetCurrentState(idleState);
        idleState->EnterState();
    }

    template <class T, class... Args>
    Engine::Ref<T> Add(Args&&... args) {
        auto state = CreateState<T>(std::forward<Args>(args)...);
        DefineStates("", state);
        return state;
    }
    using StateMachine::SetCurrentState;
    template <class T, class... Args>
    Engine::Ref<T> CreateStatePublic(Args&&... args) {
        return CreateState<T>(std::forward<Args>(args)...);
    }

    void OnUnitTargetableChanged(Engine::Ref<IComponentManager> unit) override {
        ++targetChanges;
        StateMachine::OnUnitTargetableChanged(unit);
    }

    int spawnCount = 0;     ///< New lives begun.
    int targetChanges = 0;  ///< Units readied or dead that the current state was told of.
};

/// A skill whose timeline slots note when they fire, into `fired`.
class NotingSkill final : public CharacterSkill {
public:
    std::vector<std::string> fired;
    int impacts = 0;

    void ImpactOnTarget(IImpactableObject&) override { ++impacts; }
    using CharacterSkill::UpdateSkillStat;

protected:
    void SetUpSkillActions() override {
        for (int i = 0; i < int(skillActions.size()); ++i)
            SetFrameAction(i, {this, [this, i] {
                                   fired.push_back("slot " + std::to_string(i) + " at " +
                                                   std::to_string(int(animDuration * 1000 + 0.5f)) + " ms");
                               }});
    }
};

/// A unit of the real parts, a recording animation and a test machine, standing on a floor. Outside a stage nothing
/// ticks it: tests call `Tick`, or load the stage with `StartStage`.
class UnitTest : public EngineTest {
protected:
    UnitTest()
        : EngineTest(App::ComponentTable()
                         .Add<RecordingAnimation>("RecordingAnimation")
                         .Add<TestMachine>("TestMachine")
                         .Add<NotingSkill>("NotingSkill")) {
        RecordingAnimation::played.clear();
        WriteContent("scenes/TestScene", "{}");
        WriteContent("templates/Floor", R"(
layer: HardBlock
position: [-20, -1]
TerrainCollider: {rows: ["########################################"]}
)");
        WriteContent("templates/TestUnit", R"(
Body: {gravityScale: 3}
CharacterComponenManager: {characterType: Creep, centerTrans: Center}
CharacterMovement:
  rayPointAirCheck: Feet
  rayPointWallCheck: Front
  rayPointHoleCheck: Feet
  whatIsGround: [HardBlock, SoftBlock]
  whatIsHardWall: HardBlock
  whatIsSoftWall: SoftBlock
RecordingAnimation: {}
TestMachine: {}
CharacterSkillManager: {rayPointOpponentCheck: Center, whatIsOpponent: AllyBody, characterAttacks: [Attack]}
CharacterStatManager: {originStats: {hp: 100, atk: 10}}
CharacterEffectController: {}
CharacterBody: {softBody: Hurt, hardBody: Solid, headAnchor: Head}
children:
  Center: {position: [0, 1]}
  Head: {position: [0, 2.2]}
  Feet: {position: [0, 0.05]}
  Front: {position: [0.45, 0.6]}
  Solid: {layer: UnitSolid, BoxCollider: {size: [0.8, 2], offset: [0, 1], bevel: 0.05}}
  Hurt: {BoxCollider: {size: [0.9, 2], offset: [0, 1], trigger: true}}
  Attack:
    NotingSkill: {skillName: Attack, animLength: 1, cooldown: 1, horizontalRange: 2, verticleRange: 1}
)");
    }

    /// Loads the stage with the test's level and runs it until play has started.
    void StartStage() {
        ConfigAssetRegistry::GameplayConfig()->SetGameMode(GameMode::TestScene);
        Engine::Scenes::Load("Gameplay");
        RunFor(0.7f);
    }

    static XLQ::Gameplay::GameplayController& Controller() {
        return XLQ::Gameplay::GameplayManager::Instance()->GameController();
    }

    /// A unit made from `TestUnit` with `changes` laid over it, at `position`; started unless asked not to.
    CharacterComponenManager& AddUnit(Engine::Vec2 position, std::string_view changes = "", bool start = true) {
        const auto object = Spawn("extends: TestUnit\nposition: [" + std::to_string(position.x) + ", " +
                                  std::to_string(position.y) + "]\n" + std::string(changes));
        if (start) Step();
        return *object->GetComponent<CharacterComponenManager>();
    }

    static void Tick(CharacterComponenManager& unit, int ticks = 1, float dt = FRAME) {
        for (int i = 0; i < ticks; ++i) unit.OnUpdate(dt);
    }

    static TestMachine& Machine(CharacterComponenManager& unit) {
        return static_cast<TestMachine&>(unit.CharacterStateMachine());
    }
    static RecordingAnimation& Anim(CharacterComponenManager& unit) {
        return static_cast<RecordingAnimation&>(unit.CharacterAnimation());
    }
    static NotingSkill& Skill(CharacterComponenManager& unit, int attack = 0) {
        return static_cast<NotingSkill&>(*unit.SkillManager().CharacterAttacks().at(attack));
    }
    static std::string Current(CharacterComponenManager& unit) {
        const auto state = unit.CharacterStateMachine().CurrentState();
        return state ? state->Name() : "none";
    }
    static std::vector<std::string> TakePlayed() { return std::exchange(RecordingAnimation::played, {}); }
};

}  // namespace CombatTest
