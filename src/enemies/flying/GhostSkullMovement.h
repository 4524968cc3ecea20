#pragma once

#include "enemies/flying/MosquitoMovement.h"

namespace XLQ::Enemies {

/// The ghost skull's flight: as the stinger's, its round taken from its anchors each time it becomes ready, so that
/// a pooled skull spawned somewhere new patrols around where it now is, not where it was first made.
class GhostSkullMovement final : public MosquitoMovement {};

}  // namespace XLQ::Enemies
