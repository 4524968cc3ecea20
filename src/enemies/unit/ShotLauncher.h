#pragma once

#include "combat/hits/Projectile.h"
#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Combat {
class ISkill;
}

namespace XLQ::Enemies {

/// Takes a pooled shot of `item` and binds it to `skill`, for an attack to launch. A pool that gives nothing, or a
/// copy without a `Projectile`, is a content error: it throws, naming the template.
Combat::Projectile& TakeShot(const Common::Pooling::ObjectPoolItem& item, Combat::ISkill& skill);

}  // namespace XLQ::Enemies
