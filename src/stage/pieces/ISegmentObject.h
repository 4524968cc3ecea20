#pragma once

#include "stage/pieces/SegmentObjectType.h"

namespace XLQ::Segment {

/// A piece of a level: a trap, a collectible, a checkpoint or a placed enemy.
class ISegmentObject {
public:
    virtual ~ISegmentObject() = default;

    virtual SegmentObjectType Type() const = 0;
    virtual void Spawn() = 0;
    virtual void OnActive() = 0;
    /// Something touched the piece.
    virtual void OnImpact() = 0;
};

}  // namespace XLQ::Segment
