/*
 * Switches the active state of the object it sits on, and offers this to content as named actions.
 */
#include "engine/ui/Visibility.h"

#include "engine/content/Fields.h"

namespace Engine {

void Visibility::Describe(Fields& fields) {
    fields.Action("Set", this, &Visibility::Set);
    fields.Action("Show", this, &Visibility::Show);
    fields.Action("Hide", this, &Visibility::Hide);
}

void Visibility::Set(bool shown) {
    Owner().SetActive(shown);
}

}  // namespace Engine
