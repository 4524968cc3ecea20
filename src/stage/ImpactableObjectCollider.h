#pragma once

#include "engine/scene/Component.h"

namespace XLQ::Gameplay {

/// Marks a child collider of a unit as one through which the unit is hit. The unit's stat holder registers every
/// collider so marked with `DefinedImpactableObject`. It has no fields and does nothing itself.
class ImpactableObjectCollider final : public Engine::Component {};

}  // namespace XLQ::Gameplay
