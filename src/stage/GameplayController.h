#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/stats/Damage.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"
#include "engine/time/Routine.h"
#include "stage/TeamManager.h"
#include "stage/hud/MoreTryView.h"

namespace Engine {
class Transform;
}

namespace XLQ {
struct HeroAttributeSet;
}

namespace XLQ::Combat {
class CharacterComponenManager;
class HeroComponentManager;
class IComponentManager;
class IImpactableObject;
class InputManager;
class TowerEnemySpawner;
}  // namespace XLQ::Combat

namespace XLQ::Combat::Events {
struct PlayerReachBossPointEvent;
}

namespace XLQ::Enemies {
class BossComponentManager;
}

namespace XLQ::Segment {
class SegmentItem;
}

namespace XLQ::Data {
class AssetStruct;
}

struct EquipedWeaponStruct;

namespace XLQ::Gameplay {

class BossHealthBar;
class BtnSwitchAiMode;
class BtnSwitchWeapon;
class CheckPoint;
class DartsChargerView;
class GameplayDataView;
class GameplayManager;
class GameplayModel;
class ILoseView;
class IUpdatable;
class IVictoryView;
class LosePanel;
class PauseView;
class ScreenBloodView;
class VictoryPanel;

/// The controller of one stage, on the stage root beside `GameplayManager`, which wakes and ticks it. It starts the
/// level's play once the level has settled, ticks whatever joined its per-frame list, keeps both sides' units for
/// their target searches, counts kills and collected items, and owns the stage's static events.
///
/// The static events and `hero` belong to the running stage: its controller empties them when it is destroyed, and
/// the objects of the next stage subscribe again. Times are seconds of game time unless they say otherwise.
class GameplayController final : public Engine::Component {
public:
    using Unit = Engine::Ref<Combat::IComponentManager>;
    using OnGameOver = Engine::Event<bool /*isPlayerSuccess*/, int /*direction*/>;
    using OnPlayerRevial = Engine::Event<int /*checkPointIndex*/>;
    using OnPlayerHitClimbBlock = Engine::Event<
        Engine::Ref<Combat::IImpactableObject> /*hitPlayer*/, Engine::Ref<Engine::Transform> /*climbStartPoint*/,
        Engine::Ref<Engine::Transform> /*climbMidPoint*/, Engine::Ref<Engine::Transform> /*climbEndPoint*/>;
    using SegmentItemEvent = Engine::Event<Segment::SegmentItem&>;

    /// The name under which the hero's revival is called after its delay.
    static constexpr std::string_view revivalAtCheckPoint = "RevivalAtCheckPoint";
    /// Where the camera looks from the hero it follows.
    static constexpr Engine::Vec2 OFFSET_FOLLOW{0, 1.5f};

    /// Raised once a stage ends: by the last checkpoint, a cleared tower floor, the hero's final death or, in the
    /// arena, either hero's death. `direction` is the way the hero walks off after a win, or 0.
    static inline OnGameOver onGameOver;
    static inline OnPlayerRevial onPlayerRevival;
    /// Every unit death that reaches the controller, after it has been counted.
    static inline Engine::Event<Unit> onUnitDead;
    static inline OnPlayerHitClimbBlock onPlayerHitClimbBlock;
    static inline SegmentItemEvent registerSegmentItem;
    static inline SegmentItemEvent onImpactSegmentItem;
    /// The player's hero of the running stage; empty until it has spawned.
    static inline Engine::Ref<Combat::HeroComponentManager> hero;
    /// What a trap takes from a unit when it has no damage of its own: in story and tower stages a third of the
    /// hero's maximum hit points, set when the hero spawns.
    static inline Combat::TrapDamage generalTrapDamage;

    void Describe(Engine::Fields& fields) override;

    // Start-up, in the order the stage root calls them.
    void OnAwake();
    void OnStart();
    /// Called once the level has loaded and settled: spawns the hero and sets the mode up.
    void InitGame(Engine::Ref<Combat::InputManager> inputManager);

    /// Ticks the per-frame list in the order of joining. An object that joins during the pass is ticked in it; when
    /// one at or before the current place leaves, the one that moves into that place waits for the next frame.
    void OnUpdate(float dt);
    /// Joins or leaves the per-frame list; joining twice or leaving when not listed does nothing.
    void AssignUpdateObject(IUpdatable& obj, bool isAssign);

    // Units: each registers when it becomes ready and reports its death.
    void AssignUnit(Combat::IComponentManager& unit);
    void ReportUnitDie(Combat::IComponentManager& unit);
    /// A unit taken out of play alive: it leaves its side and every unit is told, but nothing counts it as a kill.
    void WithdrawUnit(Combat::IComponentManager& unit);
    /// Tells every registered unit that `unit` became a target or stopped being one.
    void BroadCastUnitTargetable(Combat::IComponentManager& unit);
    /// The nearest unit of the other side (of the finder's own when `isFindOpponent` is false), or empty.
    Unit FindNearestCharacterUnit(Combat::IComponentManager& finder, bool isFindOpponent);
    std::vector<Unit> FindCharacterUnitsInRanged(Combat::IComponentManager& finder, float range, bool isFindOpponent);
    /// Whether the player's hero is closer than 20 units; never while there is none. Enemies farther away sleep.
    static bool IsNearByPlayer(Engine::Vec2 position);
    /// An ambush zone that resets takes back the kills it had given.
    void RevertKills(int revertCount);
    /// The tower spawner's last wave is done.
    void ClearTower();

    static void InvokeClimbBlockHit(Combat::IImpactableObject& hitPlayer, Engine::Transform& climbStartPoint,
                                    Engine::Transform& climbMidPoint, Engine::Transform& climbEndPoint);
    static void RegisterASegmentItem(Segment::SegmentItem& item);
    static void OnImpactSegmentItem(Segment::SegmentItem& item);

    /// The template of a hero, below `content/templates/`.
    static std::string HeroTemplatePath(int heroId);

    /// Whole seconds from the end of a stage to its result screen; the hero's walk-out after a win lasts as long.
    static int DELAY_SHOW_GAMEOVER(bool isPlayerWin) { return isPlayerWin ? 3 : 1; }

    const TeamManager& AllyTeamManager() const { return allyTeammanager; }
    const TeamManager& OpponentTeamManager() const { return opponentTeamManager; }

    Engine::Ref<Engine::SceneObject> GameplayCanvas() const { return gameplayCanvas; }
    void EnableGameplayCanvas(bool isEnable);
    /// The HUD's dart gauge; empty when the stage has none.
    Engine::Ref<Gameplay::DartsChargerView> DartsChargerView() const { return dartsChargerView; }
    /// The hero's gear tells which weapon a switch would take up next.
    void UpdateBtnSwitchWeapon(const EquipedWeaponStruct& next);

    /// The folder of the stage's panels, below `content/templates/`.
    static constexpr std::string_view PANEL_FOLDER = "UI/Panels/";

    /// Makes the panel at `path` in `PANEL_FOLDER` and lays it over the whole HUD, above all that the HUD shows. Its
    /// `T` is empty when the panel has none. The panel getters make each panel on first use and keep it.
    template <class T>
    Engine::Ref<T> LoadPanel(std::string_view path) {
        const auto panel = Engine::Template::Load(std::string(PANEL_FOLDER).append(path)).Instantiate(Owner().Parent());
        PlaceOnHud(*panel);
        return panel->template GetComponent<T>();
    }

    /// Game time runs at 0.3 and sounds at half pitch for `duration` seconds of real time.
    void DoSlowMotionEffect(float duration);

    /// From the end of `InitGame`: the hero, if there is one, has spawned and the mode is set up.
    bool IsPlaying() const { return isPlaying; }
    int PlayerTryLeft() const { return playerTryLeft; }
    bool IsStopWatchActive() const { return isStopWatchActive; }

    // Checkpoints, pause and the ways out of a stage.
    /// Each checkpoint of the level registers as it is made; the first of an index wins.
    static void RegistCheckPoint(CheckPoint& checkPoint);
    /// Makes a registered checkpoint the current one; the last one of the level, other than 0, wins the stage.
    static void SetCheckPoint(int index, int direction);
    static int CheckPointIndex() { return checkPointIndex; }
    /// The current checkpoint, where the hero enters and comes back; the origin without one.
    static Engine::Vec2 GetCheckPointPosition();
    static int CheckPointCount() { return static_cast<int>(registedCheckPoint.size()); }
    bool IsCheckPointVideoAvailable(int index) const;
    /// A watched heal video at a checkpoint: full health, and a drop of loot there.
    void OnFinishRegenVideo();
    /// The back key and the pause button. Once the stage is decided there is nothing to pause.
    void PauseGame();
    void KeepPlay();
    bool IsPaused() const { return isPaused; }
    /// The stage again, with the same parameters.
    void Retry();
    /// The chapter's next stage, or the menu when it is not open. In the tower: the floor above when it is the next
    /// to clear, else the tower menu.
    void NextMission();
    /// The chapter's stage before, or the menu.
    void LastMission();
    /// To the menu: to its main page when `isBackToMainMenu`, else to the panel that was open.
    void BackToMenu(bool isBackToMainMenu);

    // Lives, revival and the end of the stage.
    /// The player's hero ran out of health.
    void OnHeroDie();
    bool IsAvailableToRevival() const;
    /// With lives left, the hero comes back at the current checkpoint for one of them; without, the offer opens.
    void RevivalAtCheckPoint();
    void ResponeOnMoreTryHandler(RevivalResponse response);
    /// A bought or watched revival restores all the mode's lives, and uses one of them 0.3 s later.
    void OnRevivalSuccess();
    /// Every write shows the lives on the HUD.
    void SetPlayerTryLeft(int value);
    /// From the first game over on: no more revivals, deaths or pauses.
    bool IsGameOver() const { return isGameOver; }
    /// Grants loot to the player and saves once. A gear stack of n is n pieces, each rolled on its own.
    static void GrantLoot(const std::vector<Data::AssetStruct>& loot);
    void SaveLootItemToData();
    /// A tower floor's reward, on its first clear only.
    void ClaimTowerReward(int floorId);

    Engine::Ref<GameplayDataView> DataView() const { return dataView; }
    /// Plays the floor in the tower and the try-out; empty in a stage without one.
    Engine::Ref<Combat::TowerEnemySpawner> TowerEnemySpawner() const { return towerEnemySpawner; }
    Engine::Ref<Gameplay::PauseView> PauseView();
    Engine::Ref<Gameplay::MoreTryView> MoreTryView();
    /// The result panels of the mode, made on first use.
    Engine::Ref<VictoryPanel> VictoryView();
    Engine::Ref<LosePanel> LoseView();

    /// Keeps the chapter's boss, whose bar comes up with its name and portrait once the hero reaches its ground.
    void AssignBossChapter(Enemies::BossComponentManager& boss);
    /// Any fighter as the stage's boss, such as the mini-boss at a stage's exit; the chapter boss is one too.
    void AssignStageBoss(Combat::CharacterComponenManager& boss, std::string bossName, Engine::Sprite bossAvatar);
    Engine::Ref<Combat::CharacterComponenManager> StageBoss() const { return stageBoss; }
    Engine::Ref<Enemies::BossComponentManager> ChapterBoss() const { return chapterBoss; }

private:
    void OnPlayerReachBossPoint(const Combat::Events::PlayerReachBossPointEvent& event);
    void OnDestroyed() override;

    GameplayModel& Model() const;
    void PlaceOnHud(Engine::SceneObject& panel) const;
    TeamManager& TeamOf(Combat::IComponentManager& finder, bool isFindOpponent);
    /// Takes a unit off its side and off the list of those told of targets.
    void ForgetUnit(const Unit& unit);

    /// Makes the hero of a loadout, on its team, with its gear on but not yet woken; empty when its template is
    /// missing, which is logged.
    Engine::Ref<Combat::HeroComponentManager> SpawnHeroUnit(const HeroAttributeSet& set, bool isAlly);
    void SpawnPlayerHero();
    /// The arena's other hero, driven by the computer through a command hub of its own that nothing feeds.
    void SpawnOpponentPlayerHero();
    void InitBtnSwitchWeapon();
    void CalculateGameTrapDamage();
    /// The camera follows `target` from `OFFSET_FOLLOW`, jumping to it at once.
    void FollowWithCamera(Engine::Transform& target);
    /// Counts the stage's time on the HUD, as its mode has it.
    Engine::Routine StageClock();
    /// The tower floor's countdown; when it has run out the floor's time is over.
    Engine::Routine TowerCountdown();
    /// Hands the spawner the floor's design and starts it.
    void SetUpTowerFloor();
    Engine::Routine SlowMotion(float duration);

    void OnGameOverHandler(bool isPlayerSuccess, int direction);
    /// Wakes and starts what this file's neighbours for checkpoints, revival and results keep.
    void AwakeStageFlow();
    void StartStageFlow();
    void OnHeroBeHit(int priority);
    void RevivePlayer();
    /// The loading cover over the screen, then the stage scene again with what `GameplayConfig` holds now.
    void ReloadStage(bool withCover);
    void NextTowerFloor();
    Engine::Routine DoShowGameOverView(bool isPlayerSuccess);
    /// The arena's points, rank, streak and battle reward on the result panel, and the result sent to the backend.
    void ShowPvPStatChanged(bool isPlayerWin);
    void OnRegisterSegmentItem(Segment::SegmentItem& item);
    void OnSegmentItemCollected(Segment::SegmentItem& item);

    Engine::Ref<GameplayManager> gameManager;
    Engine::Ref<Combat::InputManager> inputManager;

    Engine::Ref<Engine::SceneObject> gameplayCanvas;  ///< The HUD, shown once the level is up.
    Engine::Ref<Gameplay::DartsChargerView> dartsChargerView;
    Engine::Ref<BossHealthBar> bossHealthBar;
    Engine::Ref<Enemies::BossComponentManager> chapterBoss;
    Engine::Ref<Combat::CharacterComponenManager> stageBoss;
    std::string stageBossName;
    Engine::Sprite stageBossAvatar;
    Engine::Ref<BtnSwitchWeapon> btnSwitchWeapon;
    Engine::Ref<BtnSwitchAiMode> btnSwitchAiMode;
    Engine::Ref<GameplayDataView> dataView;
    Engine::Ref<ScreenBloodView> screenBloodView;
    Engine::Ref<Combat::TowerEnemySpawner> towerEnemySpawner;
    Engine::Ref<Gameplay::PauseView> pauseView;
    Engine::Ref<Gameplay::MoreTryView> moreTryView;
    Engine::Ref<VictoryPanel> iVictoryView;
    Engine::Ref<LosePanel> iLoseView;

    static inline int checkPointIndex = 0;
    static inline std::map<int, Engine::Ref<CheckPoint>> registedCheckPoint;

    TeamManager allyTeammanager, opponentTeamManager;
    /// The units told whenever a unit becomes a target or stops being one, once per registration.
    std::vector<Unit> onUnitTargetableChanged;

    int playerTryLeft = 3;
    float currentTimeScale = 1;
    Engine::RoutineHandle timerCoroutine;
    bool isStopWatchActive = true;
    bool isPlaying = false;
    bool isPaused = false;
    bool isGameOver = false;
    std::vector<Engine::Ref<IUpdatable>> listUpdatableObjects;
};

}  // namespace XLQ::Gameplay
