#pragma once

#include "stage/traps/Trap.h"

namespace XLQ::Gameplay {

/// Standing spikes. After each bite their box rests for `delayReactiveBox` seconds and then comes on again, so that
/// whatever stays on them is bitten again: a hero who lands in a pit of lethal spikes dies, one who stands on
/// ordinary ones loses a share of health every half second.
class BayChongStatic final : public Trap {
public:
    static constexpr std::string_view reActiveTrapBox = "ReactiveTrapBox";

    void Describe(Engine::Fields& fields) override;

    void ReactiveTrapBox();

private:
    void OnContact(Engine::Collider& other) override;

    Engine::Ref<Engine::Collider> trapBox;
    float delayReactiveBox = 0.5f;
};

}  // namespace XLQ::Gameplay
