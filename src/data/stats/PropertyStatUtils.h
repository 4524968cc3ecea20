#pragma once

#include "data/stats/DamageResult.h"

/// The curves that turn levels into stats, and stats into damage.
namespace XLQ::Utilities::PropertyStatUtils {

/// A property at `propLevel` under the cap `maxPropLevel`. Levels come in tiers of five: in the n-th tier a level adds
/// n times `raisePropBase`, and entering a tier multiplies what was reached by `raisePropStatMul`.
float CalculatePropertyStat(float startProp, float raisePropBase, float raisePropStatMul, int propLevel,
                            int maxPropLevel);

/// The cap that a level lies under when none is stored: the end of its tier of five. 0 and 5 give 5; 6 gives 10.
int GetMaxPropertyLevelAtLevel(int level);

/// A weapon's property. The same shape of curve, with stars for tiers and twenty levels to a star.
float CalculatePropertyStatWeapon(float startProp, float raisePropBase, float raisePropStatMul, int currLevel,
                                  int currStar);

/// A hit after the target's defence and the attacker's roll for a critical hit.
Combat::DamageResult CalculateDamageTaken(float inComeDamage, float def, float critRateProp, float critDmgProp);

}  // namespace XLQ::Utilities::PropertyStatUtils
