/*
 * Builds the table that leads from a component name in content to the C++ class behind it.
 * ComponentTable fills a local Engine::ComponentTypes, one Add call after another, with the class
 * as template argument and its bare name as the string key, then returns the table by value.
 * GameOptions puts that result into the runtime options, so the whole table is ready before those
 * options are handed on. C++ cannot find a class from a string at run time, which is why the pairs
 * are written out by hand: a new component needs its header included here and an Add line before
 * content can name it.
 */
#include "app/ComponentTable.h"

#include "combat/dev/SparringAnimation.h"
#include "combat/dev/SparringRespawn.h"
#include "combat/dev/SparringStateMachine.h"
#include "combat/hits/Projectile.h"
#include "combat/hits/ProjectileDrill.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/input/HoldButton.h"
#include "combat/input/InputManager.h"
#include "combat/input/KeyboardInput.h"
#include "combat/input/SimpleJoystick.h"
#include "combat/input/TouchInput.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/BaseAttack.h"
#include "combat/skills/CharacterSkillManager.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/stats/HeroStatManager.h"
#include "combat/stats/HitFx.h"
#include "combat/text/CombatEffectManager.h"
#include "combat/text/CombatTextLog.h"
#include "combat/text/SkeletalEffectAnimationEventTrigger.h"
#include "combat/text/SkeletalUIEffectAnimEventTrigger.h"
#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterComponenManager.h"
#include "combat/unit/CharacterEffectController.h"
#include "core/cheat/CheatSections.h"
#include "core/cheat/CheatToolController.h"
#include "core/covers/ClaimRewardsCover.h"
#include "core/covers/ConfirmCover.h"
#include "core/covers/CoverShowcase.h"
#include "core/covers/LoadingCover.h"
#include "core/covers/NotifyCover.h"
#include "core/covers/ProcessCover.h"
#include "core/covers/ScreenCover.h"
#include "core/covers/ToastMessage.h"
#include "core/entry/EntryPanel.h"
#include "core/entry/GameInitController.h"
#include "core/entry/MoviePlayer.h"
#include "core/entry/PersistAcrossScenes.h"
#include "core/input/ApplicationHandler.h"
#include "core/input/GameEventSysten.h"
#include "core/pooling/LayerSetters.h"
#include "core/pooling/ObjectPooler.h"
#include "core/pooling/TimedAutoDisable.h"
#include "core/sound/AudioPlayer.h"
#include "core/sound/SfxUIButtonPlayer.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AssetShower.h"
#include "core/widgets/AssetSlotView.h"
#include "core/widgets/Notification.h"
#include "data/DataManager.h"
#include "enemies/bosses/BossComponentManager.h"
#include "enemies/bosses/KingAttacks.h"
#include "enemies/bosses/KingBeam.h"
#include "enemies/bosses/KingSummons.h"
#include "enemies/bosses/KingUnit.h"
#include "enemies/bosses/MiniBossAttacks.h"
#include "enemies/bosses/OniAttacks.h"
#include "enemies/bosses/WarlordAttacks.h"
#include "enemies/dev/SavedLoadout.h"
#include "enemies/flying/GhostSkullAttack.h"
#include "enemies/flying/GhostSkullMovement.h"
#include "enemies/flying/GhostSkullStateMachine.h"
#include "enemies/flying/MosquitoAttack.h"
#include "enemies/flying/MosquitoMovement.h"
#include "enemies/flying/MosquitoStateMachine.h"
#include "enemies/ground/SamuraiAttack.h"
#include "enemies/ground/SamuraiStateMachine.h"
#include "enemies/ranged/MageBaseAttack.h"
#include "enemies/ranged/MageProjectile.h"
#include "enemies/ranged/ShugokiRangeAttack.h"
#include "enemies/ranged/SkullSpear.h"
#include "enemies/ranged/SkullSpearAttack.h"
#include "enemies/ranged/SniperAttack.h"
#include "enemies/ranged/SniperStates.h"
#include "enemies/ranged/WolfJumpAttack.h"
#include "enemies/unit/EnemyAnimation.h"
#include "enemies/unit/EnemyComponentManager.h"
#include "enemies/unit/EnemyMovement.h"
#include "enemies/unit/EnemySkillManager.h"
#include "engine/animation/AfterImage.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/BoneLinks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonView.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/LineView.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/Ribbon.h"
#include "engine/effects/Trail.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Parallax.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TextView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ChoiceList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/Visibility.h"
#include "hero/HeroAnimator.h"
#include "hero/HeroAnimatorStateMachine.h"
#include "hero/HeroComponentManager.h"
#include "hero/HeroEffectController.h"
#include "hero/HeroMovement.h"
#include "hero/clip/HeroAnimation.h"
#include "hero/clip/HeroMeleeAttacks.h"
#include "hero/clip/HeroStateMachine.h"
#include "hero/dev/DevHeroStage.h"
#include "hero/model/DashShadow.h"
#include "hero/model/Hero1GearManager.h"
#include "hero/model/HeroGearManager.h"
#include "hero/model/HeroModelFxController.h"
#include "hero/model/ScarfController.h"
#include "hero/model/SkinnedMeshGhostShadow.h"
#include "hero/model/SkinnedMeshIllusion.h"
#include "hero/model/WeaponPart.h"
#include "hero/skills/Hero1Dart.h"
#include "hero/skills/HeroClawSkill1.h"
#include "hero/skills/HeroComboHits.h"
#include "hero/skills/HeroLaunchAttack.h"
#include "hero/skills/HeroSkillManager.h"
#include "hero/skills/HeroSwordSkill.h"
#include "hero/skills/HeroTSwordsSkill1.h"
#include "menu/arena/PvPIntroPanel.h"
#include "menu/arena/PvpFindOpponentPanel.h"
#include "menu/arena/PvpHistoryPanel.h"
#include "menu/arena/RankIconShower.h"
#include "menu/arena/RankLeaderBoardUI.h"
#include "menu/arena/SeasonPvpPanel.h"
#include "menu/arena/SummarySeasonPanel.h"
#include "menu/character/AllStatsPanel.h"
#include "menu/character/BaseStatUpgrade.h"
#include "menu/character/CharacterPanelController.h"
#include "menu/character/PropertyButton.h"
#include "menu/character/UpgradeWidgets.h"
#include "menu/chest/ChestPanelController.h"
#include "menu/chest/ChestRateInfoPanel.h"
#include "menu/fusing/UpgradeGearPanelController.h"
#include "menu/gear/CharacterGearController.h"
#include "menu/gear/GearInventoryController.h"
#include "menu/gear/GearItemDetailPanel.h"
#include "menu/gear/ModelGearController.h"
#include "menu/heroes/SkinCharacterUI.h"
#include "menu/heroes/SkinSelectBtn.h"
#include "menu/heroes/SliderView.h"
#include "menu/heroes/UiSelectHero.h"
#include "menu/inventory/InventoryPanelController.h"
#include "menu/main/ExpandInventoryPanel.h"
#include "menu/main/MainMenuController.h"
#include "menu/main/MenuEntry.h"
#include "menu/quest/DailyQuestPanel.h"
#include "menu/quest/QuestSlotView.h"
#include "menu/rewards/DailyLoginPanel.h"
#include "menu/rewards/DayRewardSlotView.h"
#include "menu/rewards/VideoRewardPanel.h"
#include "menu/rewards/VideoRewardUnit.h"
#include "menu/root/EnableMenuPanel.h"
#include "menu/root/EntryController.h"
#include "menu/root/EntryModelController.h"
#include "menu/root/EntryTopBarController.h"
#include "menu/sales/SaleBannerManager.h"
#include "menu/sales/SalePackPanel.h"
#include "menu/sell/BulkSellController.h"
#include "menu/settings/FeedbackPanelController.h"
#include "menu/settings/RatePanel.h"
#include "menu/settings/SettingPanelController.h"
#include "menu/shop/AutoResetShop.h"
#include "menu/shop/ItemShopSlotView.h"
#include "menu/shop/ShopItemPanel.h"
#include "menu/shop/ShopPanel.h"
#include "menu/shop/ShopSlotItem.h"
#include "menu/story/BtnStoryChapter.h"
#include "menu/story/BtnStoryMission.h"
#include "menu/story/ButtonStarRewardMilestone.h"
#include "menu/story/MissionInfoView.h"
#include "menu/story/MissionSelectionController.h"
#include "menu/story/StoryModeController.h"
#include "menu/tower/FloorInfo.h"
#include "menu/tower/FloorTower.h"
#include "menu/tower/ScrollTower.h"
#include "menu/tower/TowerModeController.h"
#include "menu/weapon/WeaponUpgrade.h"
#include "menu/weapon/WeaponWidgets.h"
#include "online/AdsManager.h"
#include "online/GameAnalytics.h"
#include "online/SocialSignIn.h"
#include "online/dev/AdsShowcase.h"
#include "services/ads/AdView.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/ImpactableObjectCollider.h"
#include "stage/hud/BossHealthBar.h"
#include "stage/hud/BtnSwitchAiMode.h"
#include "stage/hud/BtnSwitchWeapon.h"
#include "stage/hud/ControlButton.h"
#include "stage/hud/DartsChargerView.h"
#include "stage/hud/GameplayDataView.h"
#include "stage/hud/MoreTryView.h"
#include "stage/hud/PauseView.h"
#include "stage/hud/ScreenBloodView.h"
#include "stage/hud/StatusBar.h"
#include "stage/hud/ViewModules.h"
#include "stage/level/Level.h"
#include "stage/level/Weather.h"
#include "stage/loot/LootComponent.h"
#include "stage/loot/LootController.h"
#include "stage/loot/LootItem.h"
#include "stage/loot/MissionPointItem.h"
#include "stage/loot/PickupEffect.h"
#include "stage/pieces/AmbushPoint.h"
#include "stage/pieces/BreakableItem.h"
#include "stage/pieces/CheckPoint.h"
#include "stage/pieces/ClampAmbushArea.h"
#include "stage/pieces/ClimbBlock.h"
#include "stage/pieces/DetecterPlayReachBossPoint.h"
#include "stage/pieces/FallingCameraOffset.h"
#include "stage/pieces/HiddenWall.h"
#include "stage/pieces/MovableBlock.h"
#include "stage/pieces/Portal.h"
#include "stage/pieces/StageBoss.h"
#include "stage/pieces/Trampolines.h"
#include "stage/results/AdventureVictoryView.h"
#include "stage/results/LosePanel.h"
#include "stage/results/PvpLoseView.h"
#include "stage/results/PvpVictoryView.h"
#include "stage/results/TowerVictoryView.h"
#include "stage/tower/SpawnPositionManager.h"
#include "stage/tower/TowerEnemySpawner.h"
#include "stage/traps/BayChongStatic.h"
#include "stage/traps/BayPhiTieu.h"
#include "stage/traps/FallBlock.h"
#include "stage/traps/FallenStone.h"
#include "stage/traps/LazerTrap.h"
#include "stage/traps/LoopTrap.h"
#include "stage/traps/MovableLazer.h"
#include "stage/traps/PhiTieu.h"
#include "stage/traps/Trap.h"
#include "stage/traps/TrapRow.h"
#include "stage/tutorial/NPCDialogPanel.h"
#include "stage/tutorial/ShowControlButtonTrigger.h"
#include "stage/tutorial/TutorialManager.h"

namespace App {

// The key is the class's own name with the namespaces dropped: XLQ::Common::Pooling::ObjectPooler
// goes in as "ObjectPooler". Two component classes in different namespaces must therefore not
// share a class name, since both would ask for the same key. Class and key are separate arguments,
// so renaming a class leaves the literal as it was. Changing a literal cuts off content that still
// uses the old name, so the two have to change together.
Engine::ComponentTypes ComponentTable() {
    using namespace Engine;
    // Nothing is cached between calls: each call starts from a new table and runs through the
    // whole list. No line below reads the result of an earlier Add, so the groups serve the reader
    // and carry no meaning for the code.
    ComponentTypes types;

    // Drawing
    types.Add<Camera>("Camera");
    // Engine classes can be written bare because of the using-directive at the top of the
    // function. For name lookup it makes Engine's names visible as if they stood in the global
    // namespace. A global class with the same name as an Engine class would not quietly win here:
    // the bare name would become ambiguous and the build would stop.
    types.Add<Parallax>("Parallax");
    // The includes have no header named after ScreenText or WorldText. A key gives the class name,
    // not the file name, so look for the class itself when tracing an entry back to its
    // declaration.
    types.Add<ScreenText>("ScreenText");
    types.Add<SpriteView>("SpriteView");
    // Text has two keys, ScreenText and WorldText, and there is no plain "Text" entry to fall back
    // on. Content has to say which one it means.
    types.Add<WorldText>("WorldText");

    // Sound
    types.Add<AudioSource>("AudioSource");

    // Physics
    types.Add<Body>("Body");
    // Each collider shape has a key of its own and the table holds no general "Collider" entry, so
    // changing a shape in content means changing the component's name, not just a value inside it.
    types.Add<BoxCollider>("BoxCollider");
    types.Add<CircleCollider>("CircleCollider");
    types.Add<TerrainCollider>("TerrainCollider");

    // Effects
    types.Add<CameraFollow>("CameraFollow");
    // The groups do not follow the source folders. CameraFollow and CameraShake are included from
    // engine/render, as Camera is, yet they stand here among the effects.
    types.Add<CameraShake>("CameraShake");
    types.Add<LineView>("LineView");
    types.Add<ParticleEmitter>("ParticleEmitter");
    types.Add<Ribbon>("Ribbon");
    types.Add<Trail>("Trail");

    // Animation
    types.Add<AfterImageTrail>("AfterImageTrail");
    types.Add<AnimatorGraph>("AnimatorGraph");
    // BoneAim and BoneFollower are separate entries, so an object in content can name either one
    // without the other.
    types.Add<BoneAim>("BoneAim");
    types.Add<BoneFollower>("BoneFollower");
    types.Add<ClipPlayer>("ClipPlayer");
    // Skeleton, SkeletonGraphic and SkeletonView are three complete keys for three classes. They
    // share a beginning, but none of them stands in for another, so take care when replacing one
    // of these names across content.
    types.Add<Skeleton>("Skeleton");
    types.Add<SkeletonGraphic>("SkeletonGraphic");
    types.Add<SkeletonView>("SkeletonView");

    // UI
    types.Add<Button>("Button");
    types.Add<Canvas>("Canvas");
    types.Add<ChoiceList>("ChoiceList");
    types.Add<ColumnLayout>("ColumnLayout");
    // As with the colliders, the layouts are registered one by one: ColumnLayout, GridLayout and
    // RowLayout are keys, and "Layout" alone is not.
    types.Add<GridLayout>("GridLayout");
    types.Add<InputField>("InputField");
    types.Add<RowLayout>("RowLayout");
    types.Add<ScrollView>("ScrollView");
    types.Add<Slider>("Slider");
    types.Add<Toggle>("Toggle");
    // ToggleGroup is a component in its own right, apart from Toggle. Registering one does not
    // bring in the other, so both lines are needed for content to name both.
    types.Add<ToggleGroup>("ToggleGroup");
    types.Add<UiGroup>("UiGroup");
    types.Add<UiImage>("UiImage");
    types.Add<UiRect>("UiRect");
    types.Add<UiText>("UiText");
    types.Add<Visibility>("Visibility");

    // Core services
    types.Add<XLQ::Data::DataManager>("DataManager");
    // From here on many classes live outside Engine, and the using-directive does not reach them,
    // so they are spelled from their outermost namespace. The long qualifier is for the compiler
    // alone; the key stays short.
    types.Add<XLQ::Common::Pooling::ObjectPooler>("ObjectPooler");
    types.Add<XLQ::Common::Utilities::SkinMeshLayerSetter>("SkinMeshLayerSetter");
    // The folder does not tell the namespace. This class and ObjectPooler are both included from
    // core/pooling, yet this one sits directly in XLQ::Common and the other in
    // XLQ::Common::Pooling. Check the declaration before copying a neighbour's qualifier.
    types.Add<XLQ::Common::TimedAutoDisable>("TimedAutoDisable");
    types.Add<XLQ::Common::Utilities::TrailLayerSetter>("TrailLayerSetter");

    // Start-up and the title
    types.Add<XLQ::Entry::EntryPanel>("EntryPanel");
    // A bare name does not have to be an Engine class. Lookup also covers the App and global
    // namespaces, so an unqualified entry in the groups below says no more than that the class was
    // found without a qualifier.
    types.Add<GameInitController>("GameInitController");
    types.Add<XLQ::UI::MoviePlayer>("MoviePlayer");
    types.Add<SocialSignInDialog>("SocialSignInDialog");
    types.Add<PersistAcrossScenes>("PersistAcrossScenes");

    // Ads and analytics: the game's clients, and the frame of our own network's ads
    types.Add<AdsManager>("AdsManager");
    // With the namespaces dropped, AdView from Services::Ads and AdsShowcase from Online::Dev
    // stand beside AdsManager as equals. Nothing in the key tells content which namespace a
    // component came from.
    types.Add<Services::Ads::AdView>("AdView");
    types.Add<GameAnalytics>("GameAnalytics");
    // No build condition surrounds this entry or the other developer components in the list, so
    // their names are in the table whenever this function runs.
    types.Add<Online::Dev::AdsShowcase>("AdsShowcase");

    // Back key, input switch and sound
    types.Add<ApplicationHandler>("ApplicationHandler");
    types.Add<AudioPlayer>("AudioPlayer");
    // The key repeats the class name letter for letter, and the same holds for
    // CharacterComponenManager and Boss3FireColume further down. Content has to use exactly these
    // spellings. A respelling would have to reach the class, the key and the content in one step.
    types.Add<GameEventSysten>("GameEventSysten");
    types.Add<SfxUIButtonPlayer>("SfxUIButtonPlayer");
    types.Add<SoundManager>("SoundManager");

    // Screen covers and shared widgets
    types.Add<AssetShower>("AssetShower");
    types.Add<XLQ::UI::AssetSlotView>("AssetSlotView");
    // Both parts are needed because the class has the same name as its namespace:
    // XLQ::Notification by itself is the scope, and only the second Notification is the class that
    // can be passed to Add.
    types.Add<XLQ::Notification::Notification>("Notification");
    types.Add<UI::ScreenCover::ClaimRewardsCover>("ClaimRewardsCover");
    types.Add<UI::ScreenCover::ConfirmCover>("ConfirmCover");
    types.Add<UI::ScreenCover::CoverShowcase>("CoverShowcase");
    types.Add<UI::ScreenCover::LoadingCover>("LoadingCover");
    types.Add<UI::ScreenCover::NotifyCover>("NotifyCover");
    types.Add<UI::ScreenCover::ProcessCover>("ProcessCover");
    // The bare ScreenCover is a component class, while UI::ScreenCover in the lines above is the
    // scope that holds the particular covers. A using-directive for UI would bring both meanings
    // of the name into view and make this line ambiguous, so the covers keep their full qualifier.
    types.Add<ScreenCover>("ScreenCover");

    // The developer panel
    types.Add<CheatTool::AdventureCheat>("AdventureCheat");
    types.Add<CheatTool::CheatToolController>("CheatToolController");
    // The cheat sections are entries beside CheatToolController, each with its own key. A new
    // section needs its own Add line; being used by the controller would not make it nameable from
    // content.
    types.Add<CheatTool::ResourcesCheat>("ResourcesCheat");
    types.Add<CheatTool::TowerCheat>("TowerCheat");
    types.Add<CheatTool::WeaponCheat>("WeaponCheat");
    // ToastMessage belongs to the same UI::ScreenCover scope as the covers but is listed with the
    // developer panel. Look for it here before adding it to the group above, where it would repeat
    // the key.
    types.Add<UI::ScreenCover::ToastMessage>("ToastMessage");

    // Combat: the unit and its parts, and the developers' sparring unit
    types.Add<XLQ::Combat::BaseAttack>("BaseAttack");
    types.Add<XLQ::Combat::CharacterBody>("CharacterBody");
    types.Add<XLQ::Combat::CharacterComponenManager>("CharacterComponenManager");
    types.Add<XLQ::Combat::CharacterEffectController>("CharacterEffectController");
    types.Add<XLQ::Combat::CharacterMovement>("CharacterMovement");
    types.Add<XLQ::Combat::CharacterSkillManager>("CharacterSkillManager");
    types.Add<XLQ::Combat::CharacterStatManager>("CharacterStatManager");
    // Dev is lost from the key, so in content a developer component looks like any other. Its
    // class name must therefore differ from those used in play, even though the extra namespace
    // would let C++ accept the same name twice.
    types.Add<XLQ::Combat::Dev::SparringAnimation>("SparringAnimation");
    types.Add<XLQ::Combat::Dev::SparringRespawn>("SparringRespawn");
    types.Add<XLQ::Combat::Dev::SparringStateMachine>("SparringStateMachine");

    // Combat: hits, input and the fight's presentation
    types.Add<XLQ::Combat::CombatEffectManager>("CombatEffectManager");
    types.Add<XLQ::Combat::CombatTextLog>("CombatTextLog");
    types.Add<XLQ::Combat::HeroStatManager>("HeroStatManager");
    types.Add<XLQ::Combat::HitFx>("HitFx");
    types.Add<XLQ::Combat::HoldButton>("HoldButton");
    types.Add<XLQ::Combat::InputManager>("InputManager");
    types.Add<XLQ::Combat::KeyboardInput>("KeyboardInput");
    // ParticleHitFx and HitFx are two entries with two keys, so content has to name the particle
    // one in full to get it.
    types.Add<XLQ::Combat::ParticleHitFx>("ParticleHitFx");
    types.Add<XLQ::Combat::Projectile>("Projectile");
    types.Add<XLQ::Combat::ProjectileDrill>("ProjectileDrill");
    types.Add<XLQ::Combat::SimpleJoystick>("SimpleJoystick");
    types.Add<XLQ::Combat::SkillImpacter>("SkillImpacter");
    types.Add<XLQ::Combat::SkeletalEffectAnimationEventTrigger>("SkeletalEffectAnimationEventTrigger");
    // This key is not the previous one with "UI" put in: it also has "Anim" where the other has
    // "Animation". Copy the names whole instead of deriving one from the other.
    types.Add<XLQ::Combat::SkeletalUIEffectAnimEventTrigger>("SkeletalUIEffectAnimEventTrigger");
    types.Add<XLQ::Combat::TouchInput>("TouchInput");

    // Enemies: the enemy unit, the walkers' and flyers' machines and their attacks
    {
        using namespace XLQ::Enemies;
        // The braces end the using-directive for XLQ::Enemies with this group. Without them its
        // names would stay visible through the hero groups, next to those of XLQ::Combat, and a
        // name found in both namespaces, such as Dev, could no longer be used bare.
        types.Add<Boss1Crush>("Boss1Crush");
        types.Add<Boss1Rush>("Boss1Rush");
        types.Add<Boss2Attack1>("Boss2Attack1");
        types.Add<Boss2Attack2>("Boss2Attack2");
        types.Add<Boss2Attack3>("Boss2Attack3");
        types.Add<Boss2Attack4>("Boss2Attack4");
        types.Add<Boss2Attack5>("Boss2Attack5");
        // The number closes this name, whereas in Boss2Attack5 and its neighbours the boss number
        // comes first and the attack number last. Names cannot be taken apart by one fixed
        // pattern.
        types.Add<BabyFishBoss5>("BabyFishBoss5");
        types.Add<Boss2Movement>("Boss2Movement");
        types.Add<Boss2StateMachine>("Boss2StateMachine");
        types.Add<Boss3Attack1>("Boss3Attack1");
        // The numbers are part of the names and not an index. Boss3Attack1 is followed by
        // Boss3Attack3, so counting up from 1 to 3 would ask for a "Boss3Attack2" that has no
        // entry here.
        types.Add<Boss3Attack3>("Boss3Attack3");
        types.Add<Boss3FireColume>("Boss3FireColume");
        // Bosses have a component manager entry apart from EnemyComponentManager below, so content
        // chooses between the two by name.
        types.Add<BossComponentManager>("BossComponentManager");
        types.Add<DemoLazer>("DemoLazer");
        types.Add<EnemyAnimation>("EnemyAnimation");
        types.Add<EnemyComponentManager>("EnemyComponentManager");
        types.Add<EnemyMovement>("EnemyMovement");
        types.Add<EnemySkillManager>("EnemySkillManager");
        // GhostSkull has two numbered attacks, while MosquitoAttack further down carries no
        // number. A key made by adding "Attack1" to a creature's name works for the first and
        // fails for the second.
        types.Add<GhostSkullAttack1>("GhostSkullAttack1");
        types.Add<GhostSkullAttack2>("GhostSkullAttack2");
        types.Add<GhostSkullMovement>("GhostSkullMovement");
        types.Add<GhostSkullStateMachine>("GhostSkullStateMachine");
        types.Add<MageBaseAttack>("MageBaseAttack");
        types.Add<MageProjectile>("MageProjectile");
        types.Add<MiniBoss1BaseAttack>("MiniBoss1BaseAttack");
        types.Add<MiniBoss1DashAttack>("MiniBoss1DashAttack");
        types.Add<MiniBoss1LongAttack>("MiniBoss1LongAttack");
        types.Add<MosquitoAttack>("MosquitoAttack");
        types.Add<MosquitoMovement>("MosquitoMovement");
        types.Add<MosquitoStateMachine>("MosquitoStateMachine");
        // Dev is looked up through the directive above and means XLQ::Enemies::Dev here. In the
        // clip-driven hero group the same short qualifier means XLQ::Combat::Dev, so a line that
        // uses it cannot move between the groups unchanged.
        types.Add<Dev::SavedLoadout>("SavedLoadout");
        types.Add<SamuraiAttack>("SamuraiAttack");
        types.Add<SamuraiStateMachine>("SamuraiStateMachine");
        types.Add<ShugokiRangeAttack>("ShugokiRangeAttack");
        types.Add<SkullSpear>("SkullSpear");
        types.Add<SkullSpearAttack>("SkullSpearAttack");
        types.Add<SniperAttack>("SniperAttack");
        types.Add<SniperStateMachine>("SniperStateMachine");
        types.Add<WolfJumpAttack>("WolfJumpAttack");
    }

    // The hero: its unit, its states' machines, its model and gear
    {
        using namespace XLQ::Combat;
        // The leading :: takes the class straight from the global namespace. The choice then does
        // not depend on what the directives for Engine and XLQ::Combat make visible, and a
        // DashShadow added to either of them would leave this line as it is.
        types.Add<::DashShadow>("DashShadow");
        types.Add<Hero1GearManager>("Hero1GearManager");
        types.Add<Hero1StateMachine>("Hero1StateMachine");
        types.Add<HeroAnimator>("HeroAnimator");
        // Three hero keys end in StateMachine: Hero1StateMachine, this one, and HeroStateMachine
        // in the next group. They are different classes, and the table registers them side by side
        // without choosing; the choice lies in the name that content gives.
        types.Add<HeroAnimatorStateMachine>("HeroAnimatorStateMachine");
        types.Add<HeroComponentManager>("HeroComponentManager");
        types.Add<HeroEffectController>("HeroEffectController");
        types.Add<HeroGearManager>("HeroGearManager");
        types.Add<HeroModelFxController>("HeroModelFxController");
        types.Add<HeroMovement>("HeroMovement");
        types.Add<HeroStatManager>("HeroStatManager");
        types.Add<SkinnedMeshGhostShadow>("SkinnedMeshGhostShadow");
        types.Add<SkinnedMeshIllusion>("SkinnedMeshIllusion");
        types.Add<WeaponPart>("WeaponPart");
        // ScarfController needs its full qualifier because the directive for this block covers
        // XLQ::Combat, and the class lives in XLQ::Gameplay.
        types.Add<XLQ::Gameplay::ScarfController>("ScarfController");
    }

    // The clip-driven hero, and the developers' stand-in for a stage to try it in
    {
        using namespace XLQ::Combat;
        // Dev resolves to XLQ::Combat::Dev, the namespace that also holds the sparring components.
        // The key again leaves the qualifier out.
        types.Add<Dev::DevHeroStage>("DevHeroStage");
        types.Add<HeroAnimation>("HeroAnimation");
        // The clip-driven hero has five melee entries, this unnumbered one and HeroMeleeAttack1 to
        // HeroMeleeAttack4. There is no number 0, so the default attack has to be asked for by its
        // own name.
        types.Add<HeroDefaultMeleeAttack>("HeroDefaultMeleeAttack");
        types.Add<HeroMeleeAttack1>("HeroMeleeAttack1");
        types.Add<HeroMeleeAttack2>("HeroMeleeAttack2");
        types.Add<HeroMeleeAttack3>("HeroMeleeAttack3");
        types.Add<HeroMeleeAttack4>("HeroMeleeAttack4");
        types.Add<HeroStateMachine>("HeroStateMachine");
    }

    // The hero's combos, weapon skills and darts
    {
        using namespace XLQ::Combat;
        // This block opens the same namespace as the two before it, so entries may move among the
        // three without a change of qualifier. That is not so for the enemies' block.
        types.Add<Hero1Dart>("Hero1Dart");
        types.Add<HeroClawAttack1>("HeroClawAttack1");
        types.Add<HeroClawAttack2>("HeroClawAttack2");
        types.Add<HeroClawAttack3>("HeroClawAttack3");
        types.Add<HeroClawAttack4>("HeroClawAttack4");
        // Combos differ in length by weapon: Claw and TSwords run from 1 to 5, Spear and Sword
        // from 1 to 4. "HeroClawAttack5" is a key, while "HeroSwordAttack5" is not, so a step
        // number has to be checked against its own weapon. A longer combo needs another Add line
        // here.
        types.Add<HeroClawAttack5>("HeroClawAttack5");
        types.Add<HeroClawSkill1>("HeroClawSkill1");
        types.Add<HeroLaunchAttack>("HeroLaunchAttack");
        types.Add<HeroSkillManager>("HeroSkillManager");
        types.Add<HeroSpearAttack1>("HeroSpearAttack1");
        types.Add<HeroSpearAttack2>("HeroSpearAttack2");
        types.Add<HeroSpearAttack3>("HeroSpearAttack3");
        types.Add<HeroSpearAttack4>("HeroSpearAttack4");
        types.Add<HeroSwordAttack1>("HeroSwordAttack1");
        types.Add<HeroSwordAttack2>("HeroSwordAttack2");
        types.Add<HeroSwordAttack3>("HeroSwordAttack3");
        types.Add<HeroSwordAttack4>("HeroSwordAttack4");
        // The weapon skills do not share one pattern. Hero, weapon and "Skill1" give
        // HeroClawSkill1 and HeroTSwordsSkill1, but the sword's key has no number and SpearSkill1
        // has no "Hero" in front.
        types.Add<HeroSwordSkill>("HeroSwordSkill");
        types.Add<HeroTSwordsAttack1>("HeroTSwordsAttack1");
        types.Add<HeroTSwordsAttack2>("HeroTSwordsAttack2");
        types.Add<HeroTSwordsAttack3>("HeroTSwordsAttack3");
        types.Add<HeroTSwordsAttack4>("HeroTSwordsAttack4");
        types.Add<HeroTSwordsAttack5>("HeroTSwordsAttack5");
        types.Add<HeroTSwordsSkill1>("HeroTSwordsSkill1");
        types.Add<SpearSkill1>("SpearSkill1");
    }

    // Stage
    types.Add<XLQ::Gameplay::AdventureVictoryView>("AdventureVictoryView");
    // This group draws on XLQ::Gameplay, LevelDesign, Combat and Tutorial together, so it uses no
    // directive and writes each class out in full.
    types.Add<XLQ::Gameplay::AmbushPoint>("AmbushPoint");
    types.Add<XLQ::Gameplay::ClampAmbushArea>("ClampAmbushArea");
    types.Add<XLQ::Gameplay::BossHealthBar>("BossHealthBar");
    types.Add<XLQ::Gameplay::BtnSwitchAiMode>("BtnSwitchAiMode");
    types.Add<XLQ::Gameplay::BtnSwitchWeapon>("BtnSwitchWeapon");
    types.Add<XLQ::Gameplay::CheckPoint>("CheckPoint");
    types.Add<XLQ::Gameplay::ClimbBlock>("ClimbBlock");
    // This class and StageBoss come from XLQ::LevelDesign, although their headers lie in
    // stage/pieces beside those of XLQ::Gameplay classes such as CheckPoint.
    types.Add<XLQ::LevelDesign::DetecterPlayReachBossPoint>("DetecterPlayReachBossPoint");
    types.Add<XLQ::LevelDesign::StageBoss>("StageBoss");
    // The two tower spawning classes belong to XLQ::Combat although their headers are under
    // stage/tower, so the Gameplay qualifier of the lines around them would not compile here.
    types.Add<XLQ::Combat::SpawnPositionManager>("SpawnPositionManager");
    types.Add<XLQ::Combat::TowerEnemySpawner>("TowerEnemySpawner");
    types.Add<XLQ::Gameplay::ControlButton>("ControlButton");
    types.Add<XLQ::Gameplay::DartsChargerView>("DartsChargerView");
    types.Add<XLQ::Gameplay::GameplayController>("GameplayController");
    types.Add<XLQ::Gameplay::GameplayDataView>("GameplayDataView");
    types.Add<XLQ::Gameplay::GameplayManager>("GameplayManager");
    // HealthBar, HealthView and BossHealthBar are separate components with close names. A wrong
    // pick among them is still a valid key, so the table cannot show the mix-up.
    types.Add<XLQ::Gameplay::HealthBar>("HealthBar");
    types.Add<XLQ::Gameplay::HealthView>("HealthView");
    types.Add<XLQ::Gameplay::ImpactableObjectCollider>("ImpactableObjectCollider");
    types.Add<XLQ::Gameplay::KillView>("KillView");
    types.Add<XLQ::Gameplay::Level>("Level");
    types.Add<XLQ::Gameplay::Weather>("Weather");
    types.Add<XLQ::Gameplay::LifeView>("LifeView");
    types.Add<XLQ::Gameplay::LootItemsView>("LootItemsView");
    types.Add<XLQ::Gameplay::LosePanel>("LosePanel");
    types.Add<XLQ::Gameplay::MoreTryView>("MoreTryView");
    types.Add<XLQ::Gameplay::PauseView>("PauseView");
    types.Add<XLQ::Gameplay::PvpLoseView>("PvpLoseView");
    types.Add<XLQ::Gameplay::PvpVictoryView>("PvpVictoryView");
    types.Add<XLQ::Gameplay::ScreenBloodView>("ScreenBloodView");
    types.Add<XLQ::Gameplay::SoulView>("SoulView");
    types.Add<XLQ::Gameplay::TimeView>("TimeView");
    types.Add<XLQ::Gameplay::TokenView>("TokenView");
    types.Add<XLQ::Gameplay::TowerVictoryView>("TowerVictoryView");
    types.Add<XLQ::Gameplay::StatusBar>("StatusBar");
    // The header is in stage/tutorial, but the class is in XLQ::Gameplay and not in XLQ::Tutorial
    // like the two entries that close this group.
    types.Add<XLQ::Gameplay::ShowControlButtonTrigger>("ShowControlButtonTrigger");
    types.Add<XLQ::Gameplay::Trampolines>("Trampolines");
    types.Add<XLQ::Tutorial::NPCDialogPanel>("NPCDialogPanel");
    types.Add<XLQ::Tutorial::TutorialManager>("TutorialManager");

    // Traps and level mechanics
    types.Add<XLQ::Gameplay::BayChongBonLoop>("BayChongBonLoop");
    // BayChongLoop, BayChongBonLoop and BayChongStatic are three keys for three classes; the word
    // at the end is part of the name and has to be given.
    types.Add<XLQ::Gameplay::BayChongLoop>("BayChongLoop");
    types.Add<XLQ::Gameplay::BayChongStatic>("BayChongStatic");
    types.Add<XLQ::Gameplay::BayHangChong>("BayHangChong");
    types.Add<XLQ::Gameplay::BayMuiLao>("BayMuiLao");
    types.Add<XLQ::Gameplay::BayPhiTieu>("BayPhiTieu");
    types.Add<XLQ::Gameplay::BreakableItem>("BreakableItem");
    types.Add<XLQ::Gameplay::FallBlock>("FallBlock");
    // This one is written bare among XLQ::Gameplay neighbours because it is declared outside that
    // namespace. Adding their qualifier for the sake of symmetry would break the build.
    types.Add<FallingCameraOffset>("FallingCameraOffset");
    types.Add<XLQ::Gameplay::FallenStone>("FallenStone");
    types.Add<XLQ::Gameplay::HiddenWall>("HiddenWall");
    types.Add<XLQ::Gameplay::LazerTrap>("LazerTrap");
    types.Add<XLQ::Gameplay::MovableBlock>("MovableBlock");
    types.Add<XLQ::Gameplay::MovableLazer>("MovableLazer");
    types.Add<XLQ::Gameplay::PhiTieu>("PhiTieu");
    types.Add<XLQ::Gameplay::Portal>("Portal");
    types.Add<XLQ::Gameplay::Trap>("Trap");

    // The menu's screens and their widgets, from the entry scene's controllers to the shop, story,
    // tower and weapon panels. They live in XLQ::Entry, many of them in a nested namespace for
    // their area. EntryPanel is in XLQ::Entry too but is listed with the start-up group.
    types.Add<XLQ::Entry::EnableMenuPanel>("EnableMenuPanel");
    types.Add<XLQ::Entry::EntryController>("EntryController");
    types.Add<XLQ::Entry::EntryModelController>("EntryModelController");
    types.Add<XLQ::Entry::EntryTopBarController>("EntryTopBarController");
    types.Add<XLQ::Entry::ExpandInventoryPanel>("ExpandInventoryPanel");
    types.Add<XLQ::Entry::MainMenuController>("MainMenuController");
    types.Add<XLQ::Entry::Character::AllStatsPanel>("AllStatsPanel");
    types.Add<XLQ::Entry::Character::BaseStatUpgrade>("BaseStatUpgrade");
    types.Add<XLQ::Entry::Character::BtnUpgradeStat>("BtnUpgradeStat");
    types.Add<XLQ::Entry::Character::CharacterPanelController>("CharacterPanelController");
    types.Add<XLQ::Entry::Character::PropertyButton>("PropertyButton");
    types.Add<XLQ::Entry::Character::PropertyInfo>("PropertyInfo");
    types.Add<XLQ::Entry::Character::PropertyMaterialGroupView>("PropertyMaterialGroupView");
    types.Add<XLQ::Entry::Character::TextStat>("TextStat");
    types.Add<XLQ::Entry::Chest::ChestPanelController>("ChestPanelController");
    types.Add<XLQ::Entry::Chest::ChestRateInfoPanel>("ChestRateInfoPanel");
    types.Add<XLQ::Entry::Heroes::SkinCharacterUI>("SkinCharacterUI");
    types.Add<XLQ::Entry::Heroes::SkinSelectBtn>("SkinSelectBtn");
    types.Add<XLQ::Entry::Heroes::SliderView>("SliderView");
    types.Add<XLQ::Entry::Heroes::UiSelectHero>("UiSelectHero");
    types.Add<XLQ::Entry::Inventory::InventoryPanelController>("InventoryPanelController");
    // XLQ::Entry::Gear gathers classes from several folders: this one is included from menu/sell,
    // UpgradeGearPanelController from menu/fusing and the others from menu/gear.
    types.Add<XLQ::Entry::Gear::BulkSellController>("BulkSellController");
    types.Add<XLQ::Entry::Gear::CharacterGearController>("CharacterGearController");
    types.Add<XLQ::Entry::Gear::GearInventoryController>("GearInventoryController");
    types.Add<XLQ::Entry::Gear::GearItemDetailPanel>("GearItemDetailPanel");
    types.Add<XLQ::Entry::Gear::ModelGearController>("ModelGearController");
    types.Add<XLQ::Entry::Gear::ToggleBulkSell>("ToggleBulkSell");
    types.Add<XLQ::Entry::Gear::UpgradeGearPanelController>("UpgradeGearPanelController");
    types.Add<XLQ::Entry::MenuEntry>("MenuEntry");
    types.Add<XLQ::Entry::Quest::DailyQuestPanel>("DailyQuestPanel");
    types.Add<XLQ::Entry::Quest::QuestSlotView>("QuestSlotView");
    types.Add<XLQ::Entry::Rewards::DailyLoginPanel>("DailyLoginPanel");
    types.Add<XLQ::Entry::Rewards::DayRewardSlotView>("DayRewardSlotView");
    types.Add<XLQ::Entry::Rewards::VideoRewardPanel>("VideoRewardPanel");
    types.Add<XLQ::Entry::Arena::HistoryPvpElement>("HistoryPvpElement");
    // Capitals count in a key. This name has "PvP" where PvpFindOpponentPanel and PvpHistoryPanel
    // have "Pvp", and the string follows its class in each case.
    types.Add<XLQ::Entry::Arena::PvPIntroPanel>("PvPIntroPanel");
    types.Add<XLQ::Entry::Arena::PvpFindOpponentPanel>("PvpFindOpponentPanel");
    types.Add<XLQ::Entry::Arena::PvpHistoryPanel>("PvpHistoryPanel");
    types.Add<XLQ::Entry::Arena::RankElement>("RankElement");
    types.Add<XLQ::Entry::Arena::RankIconShower>("RankIconShower");
    types.Add<XLQ::Entry::Arena::RankLeaderBoardUI>("RankLeaderBoardUI");
    types.Add<XLQ::Entry::Arena::SeasonPvpPanel>("SeasonPvpPanel");
    types.Add<XLQ::Entry::Arena::SummarySeasonPanel>("SummarySeasonPanel");
    types.Add<XLQ::Entry::Settings::FeedbackPanelController>("FeedbackPanelController");
    types.Add<XLQ::Entry::Settings::RatePanel>("RatePanel");
    types.Add<XLQ::Entry::Settings::SettingPanelController>("SettingPanelController");
    // VideoRewardUnit is in the Rewards namespace but stands apart from the other Rewards entries
    // above. Search the list by name before adding a component, since neighbours do not show
    // whether it is already there.
    types.Add<XLQ::Entry::Rewards::VideoRewardUnit>("VideoRewardUnit");
    // The sale panels are registered under their class names. "SalePackPanel" is the name of an
    // included header and not a key in this table.
    types.Add<XLQ::Entry::Sales::CostumeSalePackagePanel>("CostumeSalePackagePanel");
    types.Add<XLQ::Entry::Sales::KittyComboPackPanel>("KittyComboPackPanel");
    types.Add<XLQ::Entry::Sales::SaleBannerManager>("SaleBannerManager");
    types.Add<XLQ::Entry::Shop::AutoResetShop>("AutoResetShop");
    types.Add<XLQ::Entry::Shop::ItemShopSlotView>("ItemShopSlotView");
    types.Add<XLQ::Entry::Shop::ShopItemPanel>("ShopItemPanel");
    types.Add<XLQ::Entry::Shop::ShopPanel>("ShopPanel");
    // ItemShopSlotView, ShopItemPanel and ShopSlotItem use nearly the same words in a different
    // order and are three separate classes, so compare the whole name when editing shop content.
    types.Add<XLQ::Entry::Shop::ShopSlotItem>("ShopSlotItem");
    types.Add<XLQ::Entry::Story::BtnStoryChapter>("BtnStoryChapter");
    types.Add<XLQ::Entry::Story::BtnStoryMission>("BtnStoryMission");
    types.Add<XLQ::Entry::Story::ButtonStarRewardMilestone>("ButtonStarRewardMilestone");
    types.Add<XLQ::Entry::Story::MissionInfoView>("MissionInfoView");
    types.Add<XLQ::Entry::Story::MissionSelectionController>("MissionSelectionController");
    types.Add<XLQ::Entry::Story::StoryModeController>("StoryModeController");
    types.Add<XLQ::Entry::Tower::FloorInfo>("FloorInfo");
    types.Add<XLQ::Entry::Tower::FloorTower>("FloorTower");
    types.Add<XLQ::Entry::Tower::ScrollTower>("ScrollTower");
    types.Add<XLQ::Entry::Tower::TowerModeController>("TowerModeController");
    types.Add<XLQ::Entry::Weapon::BtnSelectWeaponType>("BtnSelectWeaponType");
    types.Add<XLQ::Entry::Weapon::StatWeaponDisplayComponent>("StatWeaponDisplayComponent");
    types.Add<XLQ::Entry::Weapon::WeaponSkillInfoPanel>("WeaponSkillInfoPanel");
    types.Add<XLQ::Entry::Weapon::WeaponUpgrade>("WeaponUpgrade");
    // Stage: loot and what is collected by touch
    types.Add<XLQ::Gameplay::GoldItem>("GoldItem");
    // The loot component, its controller and the items have separate keys. LootItemsView, which
    // sounds like part of this set, is registered in the Stage group.
    types.Add<XLQ::Gameplay::LootComponent>("LootComponent");
    types.Add<XLQ::Gameplay::LootController>("LootController");
    types.Add<XLQ::Gameplay::LootItem>("LootItem");
    types.Add<XLQ::Gameplay::MissionPointItem>("MissionPointItem");
    // MissionTokenItem and MissionPointItem differ by one word and are distinct entries, so a new
    // kind of pickup needs its own class and line here as well.
    types.Add<XLQ::Gameplay::MissionTokenItem>("MissionTokenItem");

    // Returned by value, so the caller gets a table of its own and nothing refers back to the
    // local one. GameOptions places it in options.componentTypes.
    return types;
}

}  // namespace App
