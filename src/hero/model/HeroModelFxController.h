#pragma once

#include <string>

#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Combat {

/// Sits on a costume model and answers the events of its clips with dust and sounds: `Footstep`, `JumpFx`, `Jump2Fx`
/// and `LandingSfx`, bound in the model's `Skeleton: {events: ...}`. Also finds the joint that carries the weapon.
class HeroModelFxController final : public Engine::Component {
public:
    /// `weaponJoinPath`, `footStepItem`, `jumpFxItem`, `jump2FxItem`; offers the four handlers as actions.
    void Describe(Engine::Fields& fields) override;

    /// Called by the gear manager once the model hangs under the hero's root.
    void Init();
    /// The object at `weaponJoinPath` below the model, found on first use.
    Engine::Transform& WeaponJoin();

    void Footstep();
    void JumpFx();
    void Jump2Fx();
    void LandingSfx();

private:
    /// A pooled effect where the hero stands, turned as the hero is.
    void ShowEffect(const Common::Pooling::ObjectPoolItem& item);

    Engine::Ref<Engine::Transform> rootTrans;
    Engine::Ref<Engine::Transform> weaponJoin;
    std::string weaponJoinPath = "x_tong1/joint21/";
    Common::Pooling::ObjectPoolItem footStepItem, jumpFxItem, jump2FxItem;
};

}  // namespace XLQ::Combat
