/*
 * Reads the settings shared by drawable components and takes their area from the UiRect lookup for
 * their object.
 */
#include "engine/ui/UiGraphic.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiRect.h"

namespace Engine {

void UiGraphic::Describe(Fields& fields) {
    fields("color", color)("disabledColor", disabledColor)("blocksPointer", blocksPointer);
}

Rect UiGraphic::Area() const {
    return UiRect::AreaOf(Owner());
}

}  // namespace Engine
