#include "Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

#include "Player.h"
#include "Stage.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/states/IState.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "enemies/bosses/KingAttacks.h"
#include "enemies/bosses/KingBeam.h"
#include "enemies/bosses/KingSummons.h"
#include "enemies/bosses/WarlordAttacks.h"
#include "enemies/unit/EnemyComponentManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "hero/HeroComponentManager.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/level/Level.h"
#include "stage/pieces/ClampAmbushArea.h"

namespace Driver {
namespace {

using namespace Engine;
using Move = Route::Move;
using XLQ::Gameplay::GameplayController;
using XLQ::Gameplay::GameplayManager;

// The layers of config/PhysicsLayers that the bot looks for.
constexpr int HARD_BLOCK = 8, SOFT_BLOCK = 9, TRAP = 15, BREAKABLE = 17;
constexpr LayerMask GROUND{HARD_BLOCK, SOFT_BLOCK};
constexpr LayerMask GROUND_OR_TRAP{HARD_BLOCK, SOFT_BLOCK, TRAP};

constexpr double STUCK_SECONDS = 12;
/// Longest a route may go on once its steps are done, before the stage must be decided.
constexpr double END_PATIENCE = 20;
constexpr float REACH = 2.1f;        ///< How near, centre to centre, a foe must be for a blow to land.
constexpr float SAME_HEIGHT = 1.8f;  ///< How far above or below a foe may stand and still be struck.
constexpr float TOO_CLOSE = 0.6f;    ///< Nearer than this a foe is inside the hero's swing.
constexpr float DODGE_RANGE = 3.5f;  ///< How near a foe that begins to strike is jumped from.
constexpr float CLOSE_BY = 4.0f;     ///< How near a foe on the same ground is turned to on a run.
constexpr float ROOM = 1.2f;         ///< How far the hero steps back from a foe that was too close.
constexpr float FLYER_REACH = 6.0f;  ///< How high above the hero a flyer may be and still be jumped at.
constexpr int ATTACK_EVERY = 7;      ///< Frames between presses of the attack key.
constexpr double SKILL_EVERY = 1.0;  ///< Seconds between presses of the skill key, which waits out its cooldown.
constexpr double SECOND_JUMP_AFTER = 0.3;
constexpr float HIGH_WALL_JUMP = 3.3f;  ///< How far from a high wall the first of two jumps goes up.
constexpr double WALL_SECOND_JUMP_AFTER = 0.2;
constexpr float ARRIVED = 0.15f;

long FramesIn(double seconds) {
    return std::lround(seconds / Player::FRAME);
}

/// The end of the stage, which ends whatever step is under way.
struct Decided {};

struct Foe {
    const void* id;
    Vec2 feet, center;
    std::string state;
    std::string_view skill;  ///< The name that the bot knows its skill under, for the skills it leaps, else empty.
    float hp;
    bool flying;
    bool begins = false;  ///< It has begun to strike in this frame.
};

std::string StateOf(XLQ::Combat::IComponentManager& unit) {
    const auto state = unit.CharacterStateMachine().CurrentState();
    return state ? state->Name() : "";
}

std::vector<Foe> LivingFoes() {
    std::vector<Foe> foes;
    // Enemies only: a straw dummy never strikes back and stands up again.
    for (const auto& unit : Scenes::FindComponents<XLQ::Enemies::EnemyComponentManager>()) {
        if (!unit->IsReady() || unit->IsAlly()) continue;
        const float hp = unit->StatManager().CurrentStats().hp;
        std::string state = StateOf(*unit);
        if (hp <= 0 || state == "Die") continue;
        // The bosses' skills share their states' names with others', so they are known by their kind.
        const auto* current = unit->CharacterStateMachine().CurrentState().Get();
        const std::string_view skill = dynamic_cast<const XLQ::Enemies::Boss3Attack1*>(current)   ? "Burst"
                                       : dynamic_cast<const XLQ::Enemies::Boss3Attack3*>(current) ? "Columns"
                                       : dynamic_cast<const XLQ::Enemies::Boss2Attack1*>(current) ? "Flight"
                                       : dynamic_cast<const XLQ::Enemies::Boss2Attack3*>(current) ? "Beam"
                                       : dynamic_cast<const XLQ::Enemies::Boss2Attack4*>(current) ? "Dive"
                                       : dynamic_cast<const XLQ::Enemies::Boss2Attack5*>(current) ? "Brood"
                                                                                                  : "";
        foes.push_back({unit.Get(), unit->Transform().Position(), unit->CenterPosition(), std::move(state), skill, hp,
                        unit->CharacterMovement().IsInTheAir()});
    }
    return foes;
}

XLQ::Gameplay::GameplayModel* Model() {
    const auto stage = GameplayManager::Instance();
    return stage ? &stage->Model() : nullptr;
}

/// The states of foes that strike, by the names of their skills: Attack, Attack2, DashAttack, Crush, Rush, ...
bool IsStriking(std::string_view state) {
    return state.find("Attack") != std::string_view::npos || state == "Crush" || state == "Dash" || state == "Rush" ||
           state == "Down";
}

bool IsTrap(const RayHit& hit) {
    return hit.collider && hit.collider->Owner().Layer() == TRAP;
}

class Bot {
public:
    explicit Bot(const Route& route) : route(route) {
        // A route counts cells from the level's bottom-left corner, as its file does.
        if (const auto level = Scenes::FindComponent<XLQ::Gameplay::Level>()) origin = level->Bounds().min;
        rings = Scenes::FindComponents<XLQ::Gameplay::ClampAmbushArea>();
    }

    void Run();
    long Frames() const { return frame; }

private:
    // Keys.
    void Hold(int direction);
    void Tap(Key key, double after = 0);
    void ReleaseAll();
    /// Runs one frame: presses what is due, and checks the stage and the deaths.
    void Frame();

    // What the hero is doing.
    Ref<XLQ::Combat::HeroComponentManager> Hero() const { return GameplayController::hero; }
    Vec2 At() const { return Hero()->Transform().Position(); }
    std::string State() const { return Hero() ? StateOf(*Hero()) : ""; }
    bool IsControlled() const;
    bool IsOnGround() const;
    int Facing() const { return Hero()->CharacterMovement().Direction(); }
    bool IsBusy() const { return frame < busyUntil; }
    /// Whether there is ground without a trap `distance` away on that side, no lower than a step down.
    bool IsSafeGround(int direction, float distance) const;

    // The pieces of steps.
    /// Strikes the nearest foe within reach; false when there is none.
    bool Engage();
    /// Jumps from what is about to strike the hero; true while a jump from it lasts.
    bool Dodge();
    bool Leap();
    /// Faces the foe on that side, then strikes.
    void Strike(int toward);
    /// Looks at the foes once a frame.
    void SeeFoes();
    /// Jumps what is ahead on the ground: a step, a wall, a gap.
    void Pathfind(int direction);
    /// Runs toward `x` for one frame; true once there.
    /// `pathfind` false leaves the jumps to the route.
    bool RunToward(double x, bool pathfind = true);
    void RunTo(double x, bool pathfind = true);
    void Jumps(Move move);
    void WallUp();
    void Token(double x, double y);
    void Fight(double range, bool floor = false);
    /// Whether the hero stands in a ring whose palisades are up, whose wave may have more to come.
    bool InShutRing() const;
    void WaitUntil(const Condition& condition, double patience);
    void Finish();

    /// Resets the clock of "no progress" whenever `measure` (smaller is better) or the foes' health goes down.
    void Progress(double measure);
    [[noreturn]] void Stuck(std::string_view what) const;
    std::string Where() const;

    const Route& route;
    Vec2 origin{0};
    const Route::Step* step = nullptr;
    int held = 0;
    int deathsSeen = 0;
    long backingSince = -1, dodgeUntil = 0, leapAt = -1, fleeUntil = 0;
    bool leapTwice = false, leapDue = false, leapJumps = true, leapDashes = false;
    bool standingStill = false;  ///< It stands still until a blow has passed it.
    /// The foe that it keeps `keepOffBy` from, striking nothing, until a blow has passed.
    const void* keepOff = nullptr;
    float keepOffBy = 0;
    int runAway = 0;                 ///< Which way it runs from a heavy blow, or 0.
    long runFrom = 0, runUntil = 0;  ///< When it runs that way; it stands before and after.
    bool dodging = true;             ///< Off while a token is fetched, whose jumps are its own.
    bool standing = false;           ///< On while it fights the waves, when it fires the weapon's skill too.
    std::vector<Foe> foes;           ///< As they are this frame.
    std::vector<Ref<XLQ::Gameplay::ClampAmbushArea>> rings;  ///< The level's, found once.
    std::map<const void*, std::string> foeStates;
    long frame = 0, busyUntil = 0, nextAttack = 0, nextSkill = 0, progressAt = 0, stillSince = 0;
    double best = 0, foeHealth = 0, stillX = 0;
    std::multimap<long, Key> due;
    std::vector<Key> releasing;
};

void Bot::Hold(int direction) {
    if (direction == held) return;
    if (held) Player::SetKey(held < 0 ? Key::A : Key::D, false);
    held = direction;
    if (held) Player::SetKey(held < 0 ? Key::A : Key::D, true);
}

void Bot::Tap(Key key, double after) {
    due.emplace(frame + FramesIn(after), key);
}

void Bot::ReleaseAll() {
    Hold(0);
    due.clear();
    for (const Key key : releasing) Player::SetKey(key, false);
    releasing.clear();
}

void Bot::Frame() {
    std::vector<Key> pressed;
    for (auto it = due.begin(); it != due.end() && it->first <= frame;) {
        // A key let go this frame goes down again on the next.
        if (std::ranges::find(releasing, it->second) != releasing.end() ||
            std::ranges::find(pressed, it->second) != pressed.end()) {
            ++it;
            continue;
        }
        Player::SetKey(it->second, true);
        pressed.push_back(it->second);
        it = due.erase(it);
    }
    for (const Key key : releasing) Player::SetKey(key, false);
    releasing = std::move(pressed);
    Player::WaitFrame();
    ++frame;
    SeeFoes();

    if (const auto* model = Model(); model && model->DieCount() > deathsSeen) {
        // Each death is logged where it happened, so that a route can be tuned from its output.
        deathsSeen = model->DieCount();
        Log::Info("route {}: the hero died {}{}", std::filesystem::path(route.file).filename().string(), Where(),
                  step ? fmt::format(" on '{}'", step->text) : "");
    }
    if (const auto* model = Model(); model && model->DieCount() > route.deaths)
        throw Failure(fmt::format("the hero died {} times; the route allows {}", model->DieCount(), route.deaths));
    if (Stage::Verdict()) throw Decided{};
}

bool Bot::IsControlled() const {
    if (!Hero()) return false;
    const std::string state = State();
    return state != "Intro" && state != "Die" && state != "Revival" && state != "Victory" && !state.empty();
}

bool Bot::IsOnGround() const {
    return !Hero()->CharacterMovement().IsInTheAir();
}

void Bot::Progress(double measure) {
    double health = 0;
    for (const Foe& foe : foes) health += foe.hp;
    if (measure < best - 0.5 || health < foeHealth - 0.01 || !IsControlled()) {
        best = std::min(best, measure);
        progressAt = frame;
    }
    foeHealth = health;
    if (frame - progressAt > FramesIn(STUCK_SECONDS)) Stuck("made no progress");
}

void Bot::Stuck(std::string_view what) const {
    throw Failure(fmt::format("{} for {} s {}", what, STUCK_SECONDS, Where()));
}

std::string Bot::Where() const {
    if (!Hero()) return "with no hero";
    const Vec2 cell = At() - origin;
    return fmt::format("at {:.1f} {:.1f} of the level, as {}", cell.x, cell.y, State());
}

bool Bot::IsSafeGround(int direction, float distance) const {
    const auto below = Physics::Raycast(At() + Vec2(direction * distance, 0.3f), Vec2(0, -1), 2.5f, GROUND_OR_TRAP);
    return below && !IsTrap(*below);
}

/// The heavy blows that a jump at once would land in, and when to leap over them: the oni's leap comes down in a
/// smash 1.04 s after its first pose, low and wide, which one jump clears; its charge, three units high, runs from
/// 0.56 to 1.12 s, and takes two. The warlord's burst leaves his belt 0.66 s in, flat either way, rising either side
/// and straight up: close by nothing is safe, so the hero runs off and leaps the flat cinder as it catches up; farther
/// off the rising ones pass over him, and a jump in place clears the flat one. The drowned king casts from the air:
/// his flight at the hero hurts for its first 0.8 s, which a dash away and a run on outlast; his beam sweeps the
/// ground ahead of him, so the hero leaps over him to his back; his brood leaps where the hero stood and 2 units
/// either side, so the hero runs six units off and waits there until the fish are back under; his dive comes up under
/// the hero 1.7 s in and bursts 0.5 s later, so the hero stands until it comes up, then runs and leaps off it.
struct HeavyBlow {
    std::string_view blow;
    float reach;  ///< How near the foe must be when it begins.
    double jumpAfter;
    bool twice;
    double airborne;      ///< How long the leap keeps the hero from fighting.
    bool away = false;    ///< It runs away from the foe until the leap, and leaps on away.
    bool stand = false;   ///< It stands still until the leap.
    double runFrom = 0;   ///< When, of a run away, it sets off: it stands still before.
    double runFor = -1;   ///< How long it runs away, after which it stands still; -1 runs until the leap has landed.
    bool aloft = false;   ///< The foe casts it in the air, where it hovers.
    bool jumps = true;    ///< It leaps at the end, else only keeps away.
    bool dashes = false;  ///< Its leap is a dash along the ground rather than a jump.
    bool over = false;    ///< It runs at the foe rather than away, and leaps over it to its back.
};

constexpr double LEAP_READY = 0.25;  ///< How long before a leap the blows stop, so that none holds the hero down.
constexpr HeavyBlow HEAVY_BLOWS[] = {{"Crush", 9.5f, 0.85, false, 0.75},
                                     {"Rush", 8.0f, 0.05, true, 0.9},
                                     {"Burst", 4.0f, 0.72, false, 0.8, true},
                                     {"Burst", 9.5f, 0.8, false, 0.7, false, true},
                                     {.blow = "Flight",
                                      .reach = 10.0f,
                                      .jumpAfter = 0.02,
                                      .twice = false,
                                      .airborne = 1.0,
                                      .away = true,
                                      .aloft = true,
                                      .dashes = true},
                                     {.blow = "Beam",
                                      .reach = 5.0f,
                                      .jumpAfter = 0.02,
                                      .twice = true,
                                      .airborne = 1.2,
                                      .away = true,
                                      .aloft = true,
                                      .over = true},
                                     {.blow = "Brood",
                                      .reach = 30.0f,
                                      .jumpAfter = 0.75,
                                      .twice = false,
                                      .airborne = 1.8,
                                      .away = true,
                                      .runFor = 1.0,
                                      .aloft = true,
                                      .jumps = false},
                                     {.blow = "Dive",
                                      .reach = 30.0f,
                                      .jumpAfter = 1.72,
                                      .twice = false,
                                      .airborne = 0.8,
                                      .away = true,
                                      .stand = true,
                                      .runFrom = 1.72,
                                      .aloft = true}};

/// A row of blows that spreads out either side of the foe, one pair a step further at a time, each burning for
/// `burn` seconds at its spot: the warlord's fire columns, the first under him 1.16 s in, then pairs 4
/// units further out, five in all. The hero is safe between two spots, and a spot that he runs over has not burnt
/// yet: he keeps half a step off the foe, striking nothing, until the spot under it has burnt, and jumps that one
/// as it burns if he stands on it.
struct SpreadingRow {
    std::string_view blow;
    float spacing;
    double first, burn;
};

constexpr SpreadingRow SPREADING_ROWS[] = {{"Columns", 4.0f, 1.16, 0.3}};
constexpr float ON_A_SPOT = 1.0f;     ///< How near a spot, centre to centre, its blow reaches the hero.
constexpr double JUMP_CLEARS = 0.22;  ///< How long after a jump the hero's feet are over a low blow.

/// Leaps over a heavy blow that has begun near by: fights on until a little before the leap, then stands, then
/// jumps. True while it stands and leaps.
bool Bot::Leap() {
    if (leapDue && frame >= leapAt) {
        leapDue = false;
        due.clear();
        Hold(frame < runUntil ? runAway : 0);
        if (leapJumps) Tap(leapDashes ? Key::U : Key::J);
        if (leapJumps && leapTwice) Tap(Key::J, SECOND_JUMP_AFTER);
        busyUntil = fleeUntil;
    }
    // Once its leap is made, a heavy blow that begins while it still keeps away takes over.
    const auto beginsAnother = [this] {
        return std::ranges::any_of(foes, [](const Foe& foe) {
            const std::string_view blow = foe.skill.empty() ? std::string_view(foe.state) : foe.skill;
            return foe.begins &&
                   (std::ranges::find(HEAVY_BLOWS, blow, &HeavyBlow::blow) != std::end(HEAVY_BLOWS) ||
                    std::ranges::find(SPREADING_ROWS, blow, &SpreadingRow::blow) != std::end(SPREADING_ROWS));
        });
    };
    if (frame < fleeUntil && (leapDue || !beginsAnother())) {
        if (keepOff) {
            const auto foe = std::ranges::find(foes, keepOff, &Foe::id);
            const float apart = foe == foes.end() ? 0 : foe->feet.x - At().x;
            Hold(std::abs(apart) > keepOffBy ? (apart < 0 ? -1 : 1) : 0);
            return true;
        }
        if (runAway != 0 || standingStill) Hold(frame >= runFrom && frame < runUntil ? runAway : 0);
        return runAway != 0 || standingStill || frame >= leapAt - FramesIn(LEAP_READY);
    }
    runAway = 0;
    standingStill = false;
    keepOff = nullptr;
    for (const Foe& foe : foes) {
        if (!foe.begins) continue;
        const float apart = std::abs(foe.feet.x - At().x);
        const std::string_view blow = foe.skill.empty() ? std::string_view(foe.state) : foe.skill;
        if (foe.flying && std::ranges::none_of(
                              HEAVY_BLOWS, [&](const HeavyBlow& heavy) { return heavy.aloft && heavy.blow == blow; }))
            continue;
        if (const auto row = std::ranges::find(SPREADING_ROWS, blow, &SpreadingRow::blow);
            row != std::end(SPREADING_ROWS)) {
            const bool under = apart < ON_A_SPOT;
            leapAt = frame + std::max(1L, FramesIn(under ? row->first - JUMP_CLEARS : row->first));
            fleeUntil = leapAt + FramesIn(under ? 0.7 : row->burn);
            leapJumps = standingStill = under;
            leapDashes = false;
            leapTwice = false;
            leapDue = true;
            keepOff = under ? nullptr : foe.id;
            keepOffBy = row->spacing / 2;
            due.clear();
            Hold(0);
            return true;
        }
        const auto heavy = std::ranges::find_if(
            HEAVY_BLOWS, [&](const HeavyBlow& heavy) { return heavy.blow == blow && apart <= heavy.reach; });
        if (heavy == std::end(HEAVY_BLOWS)) continue;
        leapAt = frame + std::max(1L, FramesIn(heavy->jumpAfter));
        leapTwice = heavy->twice;
        leapDue = true;
        leapJumps = heavy->jumps;
        leapDashes = heavy->dashes;
        fleeUntil = leapAt + FramesIn(heavy->airborne);
        runAway = heavy->away ? (foe.feet.x < At().x ? 1 : -1) * (heavy->over ? -1 : 1) : 0;
        runFrom = frame + FramesIn(heavy->runFrom);
        runUntil = heavy->runFor < 0 ? fleeUntil : runFrom + FramesIn(heavy->runFor);
        standingStill = heavy->stand;
        if (runAway != 0 || standingStill) {
            due.clear();
            Hold(frame >= runFrom && frame < runUntil ? runAway : 0);
            return true;
        }
        return frame >= leapAt - FramesIn(LEAP_READY);
    }
    return false;
}

bool Bot::Dodge() {
    if (dodging && Leap()) return true;
    // Waiting to leap a heavy blow, it strikes rather than jumps from lighter ones.
    if (frame < leapAt) return false;
    if (!IsOnGround() || IsBusy() || !dodging) return frame < dodgeUntil;
    // A foe near by that begins to strike: a jump over it.
    const auto striking = std::ranges::find_if(foes, [this](const Foe& foe) {
        return foe.begins && std::abs(foe.feet.x - At().x) < DODGE_RANGE &&
               std::abs(foe.feet.y - At().y) <= SAME_HEIGHT;
    });
    if (striking == foes.end()) return frame < dodgeUntil;
    Hold(striking->feet.x < At().x ? -1 : 1);
    Tap(Key::J);
    busyUntil = dodgeUntil = frame + FramesIn(0.6);
    return true;
}

void Bot::SeeFoes() {
    foes = LivingFoes();
    std::map<const void*, std::string> states;
    for (Foe& foe : foes) {
        const auto before = foeStates.find(foe.id);
        foe.begins = IsStriking(foe.state) && (before == foeStates.end() || before->second != foe.state);
        states[foe.id] = foe.state;
    }
    foeStates = std::move(states);
}

void Bot::Strike(int toward) {
    // Turned toward it first, then the blows.
    if (Facing() != toward) return Hold(toward);
    Hold(0);
    if (standing && frame >= nextSkill) {
        Tap(Key::I);
        nextSkill = frame + FramesIn(SKILL_EVERY);
        nextAttack = std::max(nextAttack, frame + 1);
    } else if (frame >= nextAttack) {
        Tap(Key::K);
        nextAttack = frame + ATTACK_EVERY;
    }
}

bool Bot::Engage() {
    const Vec2 center = Hero()->CenterPosition();
    const Foe* nearest = nullptr;
    const Foe* above = nullptr;
    if (Dodge()) return true;
    for (const Foe& foe : foes) {
        const Vec2 apart = foe.center - center;
        // On the same ground, or in the air at the height of the hero's middle.
        const bool level =
            std::abs(foe.feet.y - At().y) <= SAME_HEIGHT || (foe.flying && std::abs(apart.y) <= SAME_HEIGHT);
        if (std::abs(apart.x) <= REACH && level) {
            if (!nearest || std::abs(apart.x) < std::abs(nearest->center.x - center.x)) nearest = &foe;
        } else if (foe.flying && std::abs(apart.x) <= REACH && apart.y > 0 && apart.y <= FLYER_REACH) {
            above = &foe;
        }
    }
    if (!nearest && above && IsOnGround() && !IsBusy()) {
        // Up at a flyer: a jump, and blows in the air.
        Hold(0);
        Tap(Key::J);
        const double blow = above->center.y - center.y > 2.5f ? 0.5 : 0.25;
        if (blow > 0.3) Tap(Key::J, 0.25);
        Tap(Key::K, blow);
        Tap(Key::K, blow + 0.15);
        busyUntil = frame + FramesIn(blow + 0.6);
        return true;
    }
    if (!nearest) return false;
    const float apart = nearest->center.x - center.x;
    const int toward = apart < 0 ? -1 : 1;
    // Too close for a blow, which lands ahead: steps back until there is room, for a while, and where the ground
    // behind is safe; else it strikes anyway.
    const bool close = std::abs(apart) < TOO_CLOSE || (backingSince >= 0 && std::abs(apart) < ROOM);
    if (IsOnGround() && close && IsSafeGround(-toward, 1.0f)) {
        if (backingSince < 0) backingSince = frame;
        if (frame - backingSince < FramesIn(0.6)) {
            Hold(-toward);
            return true;
        }
    } else if (!close) {
        backingSince = -1;
    }
    Strike(toward);
    return true;
}

void Bot::Pathfind(int direction) {
    if (IsBusy() || !IsOnGround()) return;
    const Vec2 at = At();
    const Vec2 ahead(static_cast<float>(direction), 0);
    const Vec2 down(0, -1);

    // A wall: a low one is jumped from close by, a high one from farther, so that the second jump comes before the
    // wall, where it would be a leap off it.
    if (const auto wall = Physics::Raycast(at + Vec2(0, 0.3f), ahead, HIGH_WALL_JUMP, GROUND)) {
        float top = 7;
        for (const float height : {1.2f, 2.2f, 3.0f, 4.0f, 5.0f, 6.0f})
            if (!Physics::Raycast(at + Vec2(0, height), ahead, wall->distance + 1.2f, GROUND)) {
                top = height;
                break;
            }
        // A low wall beyond a gap is leapt from the gap's edge, as a pit is, rather than walked up to.
        const bool beyondGap = top <= 3 && wall->distance > 1.0f &&
                               !Physics::Raycast(at + Vec2(direction * 0.7f, 0.3f), down, 0.8f, GROUND);
        if (!beyondGap) {
            if (top <= 3 && wall->distance > 1.0f) return;
            if (top > 3 && wall->distance > HIGH_WALL_JUMP - 0.3f) return;
            Tap(Key::J);
            if (top > 3) Tap(Key::J, WALL_SECOND_JUMP_AFTER);
            busyUntil = frame + FramesIn(0.6);
            return;
        }
    }

    if (Physics::Raycast(at + Vec2(direction * 0.7f, 0.3f), down, 0.8f, GROUND)) return;
    // A drop ahead: walked down when it is a step onto safe ground, jumped when it is a pit.
    const auto below = Physics::Raycast(at + Vec2(direction * 1.1f, 0.3f), down, 40, GROUND_OR_TRAP);
    if (below && !IsTrap(*below) && at.y - below->point.y <= 7) return;

    float across = 12, rise = 0;
    for (float far = 1.0f; far <= 12; far += 0.25f) {
        const auto landing = Physics::Raycast(at + Vec2(direction * far, 5.3f), down, 7.3f, GROUND_OR_TRAP);
        if (!landing || IsTrap(*landing) || landing->point.y < at.y - 2) continue;
        across = far;
        rise = landing->point.y - at.y;
        break;
    }
    // One jump for a narrow pit, a dash after it for a wide one that lands no higher, else a second jump.
    const float span = across + 0.6f;
    Tap(Key::J);
    if (span > 7.5f && span <= 11 && rise <= 1.5f)
        Tap(Key::U, SECOND_JUMP_AFTER);
    else if (span > 4 || rise > 2)
        Tap(Key::J, SECOND_JUMP_AFTER);
    busyUntil = frame + FramesIn(0.6);
}

bool Bot::RunToward(double x, bool pathfind) {
    if (!IsControlled()) {
        Hold(0);
        return false;
    }
    const double apart = x - At().x;
    if (std::abs(apart) <= ARRIVED) return true;
    if (Engage()) return false;
    int direction = apart < 0 ? -1 : 1;
    // A foe close by on the same ground is fought before the run goes on, even one that the hero has passed.
    for (const Foe& foe : foes)
        if (std::abs(foe.feet.x - At().x) < CLOSE_BY && std::abs(foe.feet.y - At().y) <= SAME_HEIGHT && IsOnGround())
            direction = foe.feet.x < At().x ? -1 : 1;
    // A crate or a vase in the way is broken.
    if (IsOnGround() &&
        Physics::Raycast(At() + Vec2(0, 0.5f), Vec2(static_cast<float>(direction), 0), 1.4f, LayerMask{BREAKABLE})) {
        Strike(direction);
        return false;
    }
    if (held != direction) Hold(direction);
    if (pathfind) Pathfind(direction);

    // Standing still: the key again, for a hero whose controls were taken while it was held (a talk, a hint); then,
    // against something that the rays do not see, a blow and a jump.
    if (std::abs(At().x - stillX) > 0.05) {
        stillX = At().x;
        stillSince = frame;
    } else if (frame - stillSince == FramesIn(0.3)) {
        Hold(0);
    } else if (frame - stillSince == FramesIn(0.8) && IsOnGround()) {
        Tap(Key::K);
    } else if (frame - stillSince >= FramesIn(1.3) && IsOnGround()) {
        Tap(Key::J);
        Tap(Key::J, SECOND_JUMP_AFTER);
        stillSince = frame;
    }
    return (x - At().x) * (apart < 0 ? -1 : 1) <= ARRIVED;
}

void Bot::RunTo(double x, bool pathfind) {
    best = std::abs(x - (Hero() ? At().x : 0));
    progressAt = frame;
    while (!RunToward(x, pathfind)) {
        Frame();
        if (Hero()) Progress(std::abs(x - At().x));
    }
}

void Bot::Jumps(Move move) {
    if (step->at) RunTo(*step->at + origin.x, false);
    switch (move) {
        case Move::Jump:
            Tap(Key::J);
            break;
        case Move::DoubleJump:
            Tap(Key::J);
            Tap(Key::J, SECOND_JUMP_AFTER);
            break;
        case Move::Dash:
            Tap(Key::U);
            break;
        case Move::JumpDash:
            Tap(Key::J);
            Tap(Key::U, SECOND_JUMP_AFTER);
            break;
        default:
            break;
    }
    busyUntil = frame + FramesIn(SECOND_JUMP_AFTER + 0.2);
    // The keys go down before the next step looks at the ground.
    while (!due.empty()) Frame();
}

void Bot::WallUp() {
    const int wall = held ? held : Facing();
    const float start = At().y;
    best = 0;
    progressAt = frame;
    long leftWall = -1;
    for (;;) {
        Frame();
        if (!IsControlled()) continue;
        const std::string state = State();
        if (IsOnGround() && At().y > start + 0.5f &&
            !Physics::Raycast(At() + Vec2(0, 0.3f), Vec2(static_cast<float>(wall), 0), 0.8f, GROUND))
            return;
        if (state == "SlideWall" && due.empty()) {
            // Off the wall, then turned back to it and up again with the jump in the air.
            Tap(Key::J);
            Hold(-wall);
            leftWall = frame;
        } else if (leftWall >= 0 && frame - leftWall == FramesIn(0.12)) {
            Hold(wall);
            Tap(Key::J);
            leftWall = -1;
        } else if (IsOnGround() && due.empty() && leftWall < 0) {
            Hold(wall);
            Tap(Key::J);
        }
        Progress(-At().y);
    }
}

void Bot::Token(double x, double y) {
    auto* model = Model();
    const int before = model ? model->CollectedToken() : 0;
    best = 1e9;
    progressAt = frame;
    int jumps = 0;
    bool flying = false;
    dodging = false;
    while (!model || model->CollectedToken() <= before) {
        if (IsControlled()) {
            const double apart = x - At().x, rise = y - At().y;
            const int toward = std::abs(apart) < 0.3 ? 0 : apart < 0 ? -1 : 1;
            if (!IsOnGround()) {
                flying = true;
                Hold(toward);
            } else if (Engage()) {
            } else {
                if (flying && jumps >= 2 && !IsBusy()) throw Failure(fmt::format("missed the token, {}", Where()));
                flying = false;
                // Up from where the jumps carry the hero to it: one jump for a shelf, two for a higher one.
                if (rise > 0.8 && std::abs(apart) <= (rise > 3 ? 5.0 : 3.0) && !IsBusy()) {
                    ++jumps;
                    Tap(Key::J);
                    if (rise > 3) Tap(Key::J, SECOND_JUMP_AFTER);
                    busyUntil = frame + FramesIn(0.6);
                } else if (toward == 0 && rise <= 0.8) {
                    throw Failure(fmt::format("found no token, {}", Where()));
                }
                Hold(toward);
                if (rise <= 0.8 && toward) Pathfind(toward);
            }
        } else {
            Hold(0);
        }
        Frame();
        Progress(std::abs(x - At().x) + std::abs(y - At().y));
    }
    dodging = true;
}

void Bot::Fight(double range, bool floor) {
    best = 0;
    progressAt = frame;
    standing = range >= 1000;
    const struct StandDown {
        bool& standing;
        ~StandDown() { standing = false; }
    } standDown{standing};
    for (;;) {
        if (IsControlled() && !Engage()) {
            const Vec2 center = Hero()->CenterPosition();
            const Foe* nearest = nullptr;
            // Those on the ground first: a flyer comes down to strike, and is fought then. On floors stacked one
            // over another, those on the others may be left out.
            for (const Foe& foe : foes)
                if (std::abs(foe.center.x - center.x) <= range &&
                    (!floor || (foe.flying ? foe.center.y - center.y <= FLYER_REACH && foe.center.y > At().y
                                           : std::abs(foe.feet.y - At().y) <= SAME_HEIGHT)) &&
                    (!nearest || (nearest->flying && !foe.flying) ||
                     (nearest->flying == foe.flying &&
                      std::abs(foe.center.x - center.x) < std::abs(nearest->center.x - center.x))))
                    nearest = &foe;
            if (!nearest) {
                Hold(0);
                // The tower's next wave is on its way, and so is the rest of a shut ring's.
                if (range >= 1000)
                    progressAt = frame;
                else if (!InShutRing())
                    return;
            } else {
                const int toward = nearest->center.x < center.x ? -1 : 1;
                Hold(toward);
                Pathfind(toward);
            }
        }
        Frame();
        Progress(0);
    }
}

bool Bot::InShutRing() const {
    if (!Hero()) return false;
    for (const auto& ring : rings)
        if (ring && ring->Owner().IsActive() && ring->IsAmbushTriggerd() &&
            std::abs(ring->GetTransform().Position().x - At().x) < ring->AreaSize() / 2)
            return true;
    return false;
}

void Bot::WaitUntil(const Condition& condition, double patience) {
    for (long waited = 0; !condition.Holds(); ++waited) {
        if (waited > FramesIn(patience)) throw Failure(fmt::format("after {} s: {}", patience, condition.Complaint()));
        Frame();
    }
}

/// After the last step: what is near is fought, and the stage must soon be decided.
void Bot::Finish() {
    for (long waited = 0;; ++waited) {
        if (waited > FramesIn(END_PATIENCE))
            throw Failure(fmt::format("the route has ended, {}, and the stage is not decided", Where()));
        if (IsControlled() && !Engage()) Hold(0);
        Frame();
    }
}

void Bot::Run() {
    SeeFoes();
    for (long waited = 0; !IsControlled(); ++waited) {
        if (waited > FramesIn(30)) throw Failure(fmt::format("{}: the hero never took the controls", route.file));
        Frame();
    }
    for (const Route::Step& current : route.steps) {
        step = &current;
        try {
            switch (current.move) {
                case Move::To:
                    RunTo(current.x + origin.x);
                    break;
                case Move::Jump:
                case Move::DoubleJump:
                case Move::Dash:
                case Move::JumpDash:
                    Jumps(current.move);
                    break;
                case Move::WallUp:
                    WallUp();
                    break;
                case Move::Token:
                    Token(current.x + origin.x, current.y + origin.y);
                    break;
                case Move::Fight:
                    Fight(current.range, current.floor);
                    break;
                case Move::FightWaves:
                    Fight(1e9);
                    break;
                case Move::Stop:
                    Hold(0);
                    break;
                case Move::Wait:
                    for (long frames = FramesIn(current.seconds); frames > 0; --frames) Frame();
                    break;
                case Move::WaitUntil:
                    WaitUntil(*current.condition, current.seconds);
                    break;
                case Move::Press:
                    Tap(current.key);
                    while (!due.empty()) Frame();
                    break;
                case Move::Shot:
                    GetSystem<Renderer>().Capture(current.file);
                    break;
                case Move::Down:
                case Move::Up:
                    if (current.key == Key::A || current.key == Key::D) {
                        const int direction = current.key == Key::A ? -1 : 1;
                        Hold(current.move == Move::Down ? direction : held == direction ? 0 : held);
                    } else {
                        Player::SetKey(current.key, current.move == Move::Down);
                    }
                    break;
            }
        } catch (const Failure& failure) {
            ReleaseAll();
            throw Failure(fmt::format("{}:{}: '{}' {}", route.file, current.line, current.text, failure.what()));
        }
    }
    step = nullptr;
    try {
        Finish();
    } catch (const Failure& failure) {
        ReleaseAll();
        throw Failure(fmt::format("{}: {}", route.file, failure.what()));
    }
}

}  // namespace

void RunRoute(const Route& route) {
    // A stage that is still loading gets the time it needs to bring its hero in.
    for (double waited = 0; !GameplayManager::Instance() || !GameplayController::hero; waited += Player::FRAME) {
        if (waited >= 30) throw Failure("route needs a running stage with a hero: start one with `stage`");
        Player::WaitFrame();
    }
    Stage::WatchVerdict();
    Bot bot(route);
    try {
        bot.Run();
    } catch (const Decided&) {
    }
    for (const Key key : {Key::A, Key::D, Key::J, Key::K, Key::L, Key::U, Key::I}) Player::SetKey(key, false);

    const bool won = Stage::Verdict().value_or(false);
    const auto& config = *ConfigAssetRegistry::GameplayConfig();
    const auto* model = Model();
    const int deaths = model ? model->DieCount() : 0;
    // The result panel comes up a little after the end.
    Player::Wait(GameplayController::DELAY_SHOW_GAMEOVER(won) + 0.6);

    std::string stage;
    switch (GameplayManager::GameMode()) {
        case GameMode::Story:
            stage = fmt::format("stage {}-{}", config.ChapterId(), config.MissionId());
            break;
        case GameMode::Tower:
            stage = fmt::format("tower floor {}", config.TowerLevel());
            break;
        default:
            stage = "stage";
            break;
    }
    // A story stage's own clock; elsewhere the time that the bot played.
    const int seconds = model && GameplayManager::GameMode() == GameMode::Story
                            ? model->TimePassInsec()
                            : static_cast<int>(bot.Frames() * Player::FRAME);
    const auto stars = Stage::Stars();
    Log::Info("route {}: {} {} in {:02}:{:02}, {} deaths, {} stars",
              std::filesystem::path(route.file).filename().string(), stage, won ? "won" : "lost", seconds / 60,
              seconds % 60, deaths, stars.value_or(0));
    if (!won) throw Failure(fmt::format("{}: the stage was lost", route.file));
}

}  // namespace Driver
