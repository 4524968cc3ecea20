/*
 * Lets content bind the click event and call SetInteractable, besides the fields that Control
 * describes.
 */
#include "engine/ui/Button.h"

#include "engine/content/Fields.h"

namespace Engine {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", onClick);
    fields.Action("SetInteractable", this, &Button::SetInteractable);
}

}  // namespace Engine
