/*
 * Supplies one shared table of hashed animation names and the basic link between a character's
 * animation and its component hub. OnAwake joins the hub, OnSpawn follows when the hub reports
 * ready, and PlayAnimationHash only keeps the hash it was asked for.
 */
#include "combat/movement/CharacterAnimation.h"

#include "combat/NotImplemented.h"
#include "combat/unit/CharacterComponenManager.h"
#include "engine/animation/NameHash.h"

namespace XLQ::Combat {

const AnimationHashes& CharacterAnimation::Hashes() {
    using Engine::HashName;
    // Built on the first call and then shared by every character. The entries are matched by
    // position, so their order has to follow the members of AnimationHashes; one inserted in the
    // middle of only one list shifts all the later hashes.
    static const AnimationHashes hashes{
        HashName("isGrounded"),
        HashName("isInputMoveLeft"),
        HashName("isInputMoveRight"),
        HashName("Intro"),
        HashName("Relax"),
        HashName("Revival"),
        HashName("Idle"),
        HashName("Move"),
        HashName("IdleMove"),
        HashName("Walk"),
        HashName("Run"),
        HashName("Die"),
        HashName("Jump"),
        HashName("DoubleJump"),
        HashName("JumpFall"),
        HashName("DoubleJumpFall"),
        HashName("FallIdle"),
        HashName("MoveIdle"),
        HashName("SlideWall"),
        HashName("JumpSlide"),
        HashName("Dash"),
        HashName("DefaultMeleeAttack"),
        HashName("Attack"),
        HashName("Attack1"),
        HashName("Attack2"),
        HashName("Attack3"),
        HashName("Attack4"),
        HashName("Attack5"),
        HashName("Launch"),
        HashName("Hit"),
        HashName("Toggle"),
        HashName("Victory"),
        HashName("SwordAttack1"),
        HashName("SwordAttack2"),
        HashName("SwordAttack3"),
        HashName("SwordAttack4"),
        HashName("Climb"),
        HashName("DashIdle"),
        HashName("Skill1"),
        HashName("WeaponType"),
        HashName("FallMove"),
    };
    return hashes;
}

void CharacterAnimation::OnAwake(CharacterComponenManager& hub) {
    // The hub is stored before the subscription, so OnSpawn can already use componentManager when
    // it is called.
    componentManager = hub;
    hub.AddOnReadyListener({this, &CharacterAnimation::OnSpawn});
}

void CharacterAnimation::PlayAnimation(std::string_view name, bool, float) {
    // Playing by name is refused whatever the arguments, and the error carries the requested name.
    // Callers use the hash instead.
    throw NotImplementedError("CharacterAnimation.PlayAnimation(" + std::string(name) + ")");
}

void CharacterAnimation::PlayAnimationHash(int hashName, bool, float) {
    // Records the request and plays nothing itself; the other two arguments are ignored.
    currentHashAnim = hashName;
}

}  // namespace XLQ::Combat
