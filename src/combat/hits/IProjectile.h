#pragma once

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace XLQ::Combat {

class ISkill;

/// A flying hit object that a skill launches. Only the launch with its numbers is offered; the others refuse.
class IProjectile {
public:
    virtual ~IProjectile() = default;

    virtual void Init(Engine::Ref<ISkill> castBySkill) = 0;
    virtual void Launch() = 0;
    /// From `startPos` along `norDirection`, at `speed` units a second, for `timeLife` seconds (0 or less: no limit).
    virtual void Launch(Engine::Vec2 startPos, Engine::Vec2 norDirection, float speed, float timeLife) = 0;
    virtual void Destroyed() = 0;
    virtual void Blocked() = 0;
};

}  // namespace XLQ::Combat
