#pragma once

#include "engine/scene/Component.h"
#include "stage/pieces/ISegmentObject.h"

namespace XLQ::Segment {

/// The base of a level piece, with its authored kind. `Spawn` and `OnActive` belong to pieces that have them: here
/// they throw `std::logic_error`.
class SegmentObject : public Engine::Component, public ISegmentObject {
public:
    void Describe(Engine::Fields& fields) override;

    SegmentObjectType Type() const override { return type; }
    void Spawn() override;
    void OnActive() override;
    void OnImpact() override {}

private:
    SegmentObjectType type = SegmentObjectType::None;
};

}  // namespace XLQ::Segment
