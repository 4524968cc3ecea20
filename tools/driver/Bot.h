#pragma once

#include "Route.h"

namespace Driver {

/// Plays the running stage along `route` through the player's keys, and returns once the stage is decided and its
/// result shows. It looks at the world (the hero, the ground, the foes, the stage's counts) but acts only as a player
/// can. Throws a `Failure` naming the route's line when the hero makes no progress for a while, dies more often than
/// the route allows, or the stage is lost. Logs one line: the stage, its time, the deaths and the stars.
void RunRoute(const Route& route);

}  // namespace Driver
