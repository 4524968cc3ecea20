/*
 * Runs the warlord's two attacks and the fire column that the second one raises. Both attacks
 * begin in OnTriggerMainEvent, take objects from a pool and pass themselves along with them, and
 * their ImpactOnTarget deals SkillDamage(). The burst sends its shots in a single call, while the
 * row is a routine that places columns over time. A column starts its own timers when it is
 * enabled, so it must be bound to its skill and positioned before it is shown.
 */
#include "enemies/bosses/WarlordAttacks.h"

#include <array>

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "core/pooling/ObjectPooler.h"
#include "enemies/unit/ShotLauncher.h"
#include "engine/animation/Skeleton.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {
namespace {

/// The burst's directions, in the order the shots leave.
constexpr std::array<Engine::Vec2, 5> BURST = {{{-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}}};

/// Pairs of columns after the first.
constexpr int COLUMN_PAIRS = 5;

constexpr std::string_view enableImpacter = "EnableImpacter", disableObject = "DisableObject";

/// Seconds from a column's showing to its box's opening, as its eruption is drawn.
constexpr float IMPACTER_DELAY = 0.5f;

}  // namespace

void Boss3Attack1::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("projectileItem", projectileItem)("launchPos", launchPos)("projectileSpeed", projectileSpeed)(
        "projectileTimeLife", projectileTimeLife);
}

void Boss3Attack1::OnTriggerMainEvent() {
    PlayMainAudio();
    for (const auto direction : BURST) LaunchProjectTile(direction);
}

void Boss3Attack1::LaunchProjectTile(Engine::Vec2 direction) {
    auto& shot = TakeShot(projectileItem, *this);
    // Without a launchPos the shot starts from the warlord's own position.
    const Engine::Vec2 from = launchPos ? launchPos->Position() : GetTransform().Position();
    shot.LookDirection(direction);
    shot.Launch(from, direction, projectileSpeed, projectileTimeLife);
}

void Boss3Attack1::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void Boss3Attack3::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("fireColumeItem", fireColumeItem)("offsetTime", offsetTime)("offsetX", offsetX);
}

void Boss3Attack3::OnTriggerMainEvent() {
    if (brokeAction) return;
    DoShake();
    columns = StartRoutine(SpawnColumns());
}

Engine::Routine Boss3Attack3::SpawnColumns() {
    // The landing point is read once, so the row stays centred on the strike even if the warlord
    // moves while it spreads.
    const Engine::Vec2 landing = movement->PositionOnGround();
    PlaceColumn(landing);
    for (int i = 1; i <= COLUMN_PAIRS; ++i) {
        co_await Engine::Seconds(offsetTime);
        // The offset is counted from the centre, not from the previous column. With offsetX 4 the
        // pairs stand at 4, 8, 12, 16 and 20 units, and with offsetTime 0.5 the last pair comes
        // 2.5 s after the first column.
        PlaceColumn(landing + Engine::Vec2{offsetX * float(i), 0});
        PlaceColumn(landing - Engine::Vec2{offsetX * float(i), 0});
    }
}

void Boss3Attack3::PlaceColumn(Engine::Vec2 position) {
    const auto column = GetFireColume();
    // A missing column leaves a gap, and the rest of the row still goes on.
    if (!column) return;
    column->GetTransform().SetPosition(position);
    // Showing comes last because OnEnabled starts the eruption and the timers, which should begin
    // with the column already in place.
    column->SetActive(true);
}

Engine::Ref<Boss3FireColume> Boss3Attack3::GetFireColume() {
    const auto object = Common::Pooling::ObjectPooler::Instance().GetPooledObject(fireColumeItem);
    if (!object) return nullptr;
    const auto column = object->GetComponent<Boss3FireColume>();
    if (column) column->DefineSkill(this);
    return column;
}

void Boss3Attack3::OnFinishCausingDamage() {
    PlayMainAudio();
    if (totalDamageCaused > 0) PlaySubAudio();
}

void Boss3Attack3::OnAnimationEnd() {
    // Idle is entered first and is where the warlord stays while it can't cast. Otherwise the walk
    // animation starts and chase replaces idle in the same call.
    stateMachine->ChangeState(Combat::StateMachine::idle);
    if (!skillManager->IsAvailableToCast()) return;
    anim->PlayAnimation(Combat::CharacterAnimation::walk, true, 1);
    stateMachine->ChangeState(Combat::StateMachine::chase);
}

void Boss3Attack3::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void Boss3FireColume::Describe(Engine::Fields& fields) {
    fields("timeLife", timeLife)("impacter", impacter)("skeleton", skeleton);
}

void Boss3FireColume::DefineSkill(Engine::Ref<Combat::CharacterSkill> skill) {
    if (impacter) impacter->Init(Engine::Ref<Combat::ISkill>(skill.Get()));
}

void Boss3FireColume::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void Boss3FireColume::OnEnabled() {
    if (skeleton) skeleton->Play("Erupt", false);
    // Both delays count from the moment of showing. With timeLife 1 the box opens at 0.5 s,
    // halfway through the column's life. A timeLife of 0 or less sets no timer to hide it.
    if (timeLife > 0) CallLater(disableObject, timeLife, [this] { DisableObject(); });
    CallLater(enableImpacter, IMPACTER_DELAY, [this] { EnableImpacter(); });
}

void Boss3FireColume::EnableImpacter() {
    if (impacter) impacter->SetActive(true);
}

void Boss3FireColume::DisableObject() {
    SetActive(false);
}

}  // namespace XLQ::Enemies
