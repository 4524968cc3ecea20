#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class BoxCollider;
}

namespace XLQ::Combat {

class CharacterComponenManager;

/// A unit's two colliders, its head anchor and its visual. Hits find the unit through the soft body (the hurtbox,
/// on its team's body layer); the hard body is the solid box that stands on the ground. States switch either off:
/// the soft body for moments of invulnerability, the hard body to pass through things.
class CharacterBody : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Registers the soft body as belonging to the unit's stat holder, unless it belongs to something already.
    void OnAwake(CharacterComponenManager& hub);
    /// World position just above the head, where floating text and health bars show.
    Engine::Vec2 HeadPosition() const;

    virtual void EnableSoftBody(bool isEnable);
    virtual void EnableHardBody(bool isEnable);
    virtual void EnableVisual(bool isEnable);
    /// Puts the soft body's object on the body layer of the unit's team.
    virtual void OnTeamSet(bool isAlly);

    Engine::Ref<Engine::BoxCollider> SoftBody() const { return softBody; }
    Engine::Ref<Engine::BoxCollider> HardBody() const { return hardBody; }

private:
    Engine::Ref<Engine::BoxCollider> softBody, hardBody;
    Engine::Ref<Engine::Transform> headAnchor;
    Engine::Ref<Engine::SceneObject> bodyVisual;
};

}  // namespace XLQ::Combat
