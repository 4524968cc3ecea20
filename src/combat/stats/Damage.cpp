/*
 * Names the authored fields of a hit and its effect; the source and the stat numbers are left out.
 */
#include "combat/stats/Damage.h"

#include "engine/content/Fields.h"

namespace XLQ::Combat {

void DamageEffect::Describe(Engine::Fields& fields) {
    fields("effectItem", effectItem);
}

void Damage::Describe(Engine::Fields& fields) {
    fields("attackType", attackType)("damageType", damageType)("priority", priority)("damageEffect", damageEffect);
}

}  // namespace XLQ::Combat
