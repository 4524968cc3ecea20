#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/time/Routine.h"
#include "stage/pieces/ISegmentObject.h"

namespace Engine {
class Body;
}

namespace XLQ::Gameplay {

/// A platform that gives way: the first touch makes it tremble for `idleTime` seconds, then it drops through
/// everything below, and 5 s after that it is back where it was authored, as it is after every revival of the hero.
/// Its body rests as `Kinematic` and falls as `Dynamic`. Its segment operations are not supported and throw.
class FallBlock final : public Engine::Component, public Segment::ISegmentObject {
public:
    static constexpr std::string_view starFalling = "StartFalling";
    static constexpr std::string_view resetBlock = "ResetBlock";
    /// Seconds from the drop to the return.
    static constexpr float RESET_DELAY = 5;

    void Describe(Engine::Fields& fields) override;

    void StartFalling();
    void ResetBlock();
    /// Switches the block off; for authored events.
    void DisableObject();
    bool IsFalling() const { return isFalling; }

    Segment::SegmentObjectType Type() const override;
    void Spawn() override;
    void OnActive() override;
    void OnImpact() override;

private:
    void OnCreated() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

    void OnContact();
    void GameplayControllerOnOnPlayerRevival(int checkPointIndex);
    Engine::Routine Tremble();

    Engine::Ref<Engine::Body> rigid2D;
    Engine::Ref<Engine::Transform> visual;  ///< Trembles before the drop; none keeps still.
    Engine::Vec2 originPos{0};
    bool isFalling = false;
    float idleTime = 0.5f;
};

}  // namespace XLQ::Gameplay
