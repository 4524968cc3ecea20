/*
 * Reads a group's settings and answers, by climbing the parents, whether controls may be used.
 */
#include "engine/ui/UiGroup.h"

#include "engine/content/Fields.h"

namespace Engine {

bool UiGroup::AllowsUseOf(const SceneObject& object) {
    const auto group = object.GetComponent<UiGroup>();
    // One group that is switched off outweighs those above it; a disabled group component has no
    // say.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || AllowsUseOf(*object.Parent());
}

void UiGroup::Describe(Fields& fields) {
    fields("alpha", alpha)("interactable", interactable)("clickThrough", clickThrough);
}

}  // namespace Engine
