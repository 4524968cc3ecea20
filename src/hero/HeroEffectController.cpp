#include "hero/HeroEffectController.h"

#include "engine/content/Fields.h"

namespace XLQ::Combat {

void HeroEffectController::Describe(Engine::Fields& fields) {
    CharacterEffectController::Describe(fields);
    fields("skeletonGhost", skeletonGhost);
}

void HeroEffectController::EnableGhostShadow(bool isEnable) {
    if (skeletonGhost) skeletonGhost->SetActive(isEnable);
}

}  // namespace XLQ::Combat
