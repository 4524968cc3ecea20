/*
 * Shows and hides the object that leaves the fading copies, found by name below the hero at first
 * need and then kept.
 */
#include "hero/HeroEffectController.h"

#include "engine/content/Fields.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so the earlier branch
// wins among equal names.
Ref<SceneObject> FindBelow(SceneObject& root, std::string_view name) {
    for (int i = 0; i < root.ChildCount(); ++i) {
        SceneObject& child = root.Child(i);
        if (child.Name() == name) return child;
        if (const auto found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

void HeroEffectController::Describe(Fields& fields) {
    CharacterEffectController::Describe(fields);
    fields("skeletonGhost", ghostName);
}

void HeroEffectController::EnableGhostShadow(bool isEnable) {
    if (!skeletonGhost && !ghostName.empty()) skeletonGhost = FindBelow(Owner(), ghostName);
    if (skeletonGhost) skeletonGhost->SetActive(isEnable);
}

}  // namespace XLQ::Combat
