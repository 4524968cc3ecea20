#pragma once

#include <string_view>

#include "combat/movement/IAnimation.h"
#include "combat/unit/IComponent.h"
#include "engine/scene/Component.h"

namespace XLQ::Combat {

/// The graph hashes of the shared animation names, computed once for the whole program.
struct AnimationHashes {
    int isGroundedHash, inputMoveLeftHash, inputMoveRightHash, introHash, relaxHash, revivalHash, idleHash, moveHash,
        idleMoveHash, walkHash, runHash, dieHash, jumpHash, doubleJumpHash, jumpFallHash, doubleJumpFallHash,
        fallIdleHash, moveIdleHash, slideWallHash, jumpSlideHash, dashHash, defaultMeleeAttackHash, attackHash,
        attack1Hash, attack2Hash, attack3Hash, attack4Hash, attack5Hash, launchHash, hitHash, toggleHash, victoryHash,
        swordAttack1Hash, swordAttack2Hash, swordAttack3Hash, swordAttack4Hash, climbHash, dashIdleHash, skill1Hash,
        weaponTypeHash, fallMoveHash;
};

/// The neutral base of a unit's animation player. It plays nothing: clip players and graph players derive from it.
/// `PlayAnimation` on the bare base is an error, since every unit template carries a concrete player; clip times
/// and lengths read 0, so the states that wait for a clip's end move on at once.
class CharacterAnimation : public Engine::Component, public IAnimation, public IComponent {
public:
    static constexpr std::string_view intro = "Intro", relax = "Relax", revival = "Revival", idle = "Idle",
                                      move = "Move", walk = "Walk", run = "Run", die = "Die", jump = "Jump",
                                      doubleJump = "DoubleJump", jumpFall = "JumpFall",
                                      doubleJumpFall = "DoubleJumpFall", fallIdle = "FallIdle", moveIdle = "MoveIdle",
                                      slideWall = "SlideWall", jumpSlide = "JumpSlide", dash = "Dash",
                                      toggle = "Toggle", defaultMeleeAttack = "DefaultMeleeAttack", attack = "Attack",
                                      attack1 = "Attack1", attack2 = "Attack2", attack3 = "Attack3",
                                      attack4 = "Attack4", attack5 = "Attack5", swordAttack1 = "SwordAttack1",
                                      swordAttack2 = "SwordAttack2", swordAttack3 = "SwordAttack3",
                                      swordAttack4 = "SwordAttack4", launch = "Launch", hit = "Hit",
                                      victory = "Victory", climb = "Climb", dashIdle = "DashIdle",
                                      fallMove = "FallMove";

    static const AnimationHashes& Hashes();

    // IAnimation
    std::string PlayingAnim() override { return currentAnim; }
    int PlayingHashAnim() override { return currentHashAnim; }
    /// Throws `NotImplementedError` in the base.
    void PlayAnimation(std::string_view name, bool loop, float timeScale) override;
    float AnimTime(std::string_view) override { return 0; }
    float AnimTimeLength(std::string_view) override { return 0; }
    void SetAnimationLayer(std::string_view, int) override {}
    void AddMixingTransform(std::string_view, std::string_view) override {}
    /// The base only remembers the request.
    void PlayAnimationHash(int hashName, bool loop, float timeScale) override;
    void ResetTriggerAnimationByHash(int) override {}
    float AnimHashTime(int) override { return 0; }
    float AnimHashLength(int) override { return 0; }
    Engine::Ref<Engine::AnimatorGraph> AnimatorGraph() override { return nullptr; }
    bool IsEndCurrentAnimation() override { return false; }
    void SetToSetupPose() override {}

    // IComponent
    /// Keeps the hub and has `OnSpawn` run each time the unit becomes ready.
    void OnAwake(CharacterComponenManager& hub) override;
    void OnStart() override {}
    void UpdateComponent(float) override {}
    void OnWakeUp() override {}
    void OnGoSleep() override {}
    void OnReady() override {}

    virtual void SetAnimTime(std::string_view /*name*/, float /*time*/) {}
    /// At every `Ready` of the unit: a player resets itself here.
    virtual void OnSpawn() {}

protected:
    Engine::Ref<CharacterComponenManager> componentManager;
    std::string currentAnim;  ///< Set by clip players.
    int currentHashAnim = -1;
};

}  // namespace XLQ::Combat
