/*
 * Supplies the authored kind and throwing defaults, so calling a step that a piece has not
 * overridden fails loudly.
 */
#include "stage/pieces/SegmentObject.h"

#include <stdexcept>

#include "engine/content/Fields.h"

namespace XLQ::Segment {

void SegmentObject::Describe(Engine::Fields& fields) {
    fields("type", type);
}

void SegmentObject::Spawn() {
    throw std::logic_error("This level piece cannot be spawned");
}

void SegmentObject::OnActive() {
    throw std::logic_error("This level piece has no active step");
}

}  // namespace XLQ::Segment
