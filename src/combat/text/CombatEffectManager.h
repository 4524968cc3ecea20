#pragma once

#include "data/stats/DamageResult.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace XLQ::Combat {

class CharacterComponenManager;

/// The stage's floating combat text. Stat holders raise the two class-wide events for every damage result and heal;
/// while a stage is set up, each raise shows one pooled text over the unit. Raising them outside a stage does nothing.
///
/// The events belong to the class, not to the manager: the stage root calls `OnAwake` once when it sets itself up,
/// and the manager's destruction empties them, so the next stage starts from one handler each.
class CombatEffectManager final : public Engine::Component {
public:
    using DamagedEvent = Engine::Event<CharacterComponenManager&, const DamageResult&>;
    using HealEvent = Engine::Event<CharacterComponenManager&, int>;

    void OnAwake();

    static void InvokeCharacterGetDamaged(CharacterComponenManager& character, const DamageResult& damageResult);
    static void InvokeCharacterGetHeal(CharacterComponenManager& character, int value);

    static inline DamagedEvent onCharacterGetDamaged;
    static inline HealEvent onCharacterGetHeal;

private:
    void OnDestroyed() override;
    static void OnCharacterGetDamagedHandler(CharacterComponenManager& character, const DamageResult& damageResult);
    static void OnCharacterGetHealHandler(CharacterComponenManager& character, int value);
};

}  // namespace XLQ::Combat
