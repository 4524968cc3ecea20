#include "hero/model/WeaponPart.h"

#include "engine/animation/Skeleton.h"
#include "engine/content/Fields.h"

using namespace Engine;

namespace XLQ::Combat {

void WeaponPart::Describe(Fields& fields) {
    fields.Required("sprite", sprite)("piece", piece);
}

void WeaponPart::OnEnabled() {
    // A part moved onto another anchor may hang from another figure than before.
    figure = Owner().GetComponentInParent<Skeleton>();
    if (figure) figure->SetSprite(piece, sprite);
}

void WeaponPart::OnDisabled() {
    if (figure) figure->SetSprite(piece, std::nullopt);
}

}  // namespace XLQ::Combat
