#pragma once

#include <string>
#include <vector>

#include "Words.h"

/// Prepares a late save for a script, as the developer tools would: what a player would have earned by then.
namespace Driver::Grant {

/// `passed CHAPTER STAGE`: the stages of that chapter up to STAGE are won with three stars.
/// `gear ID [LEVEL [COUNT]]`: that many pieces of that design, at that level, go into the gear bag.
/// `bonus STAT KIND VALUE`: the last piece given gets a bonus stat, such as `bonus Attack Percent 0.1`.
/// `asset ID AMOUNT`: the purse holds that much of a currency, no more and no less.
void Run(Words& words);

/// The pieces of gear the player owns, in the bag and on every hero, for the condition `gear`.
std::vector<std::string> OwnedGear();

}  // namespace Driver::Grant
