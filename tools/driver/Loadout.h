#pragma once

#include "Route.h"

namespace Driver {

/// Gives the player's records the loadout that a route is written for, before its stage starts, as the menus would
/// leave them: selects and equips its hero and weapon, raises the hero's properties and the weapon's levels and stars
/// within the game's caps, and dresses the hero in its gear. What the hero wore before in those slots goes back to
/// the bag. A route without loadout lines leaves the records as they are.
void Outfit(const Route& route);

}  // namespace Driver
