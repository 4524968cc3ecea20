#pragma once

#include <optional>

#include "core/sound/SfxNames.h"
#include "data/resources/AssetStruct.h"
#include "stage/pieces/SegmentObject.h"

namespace XLQ::Segment {

/// The base of whatever is collected by touching it: souls, tokens, gold and loot. It reports itself to the stage
/// when it is made and again when it is collected, then switches itself off. Whatever touches it collects it, so its
/// physics layer must meet the hero's alone.
class SegmentItem : public SegmentObject {
public:
    void Describe(Engine::Fields& fields) override;

    /// What the item counts for: souls or tokens toward the mission, or the amount of its loot.
    int Value() const { return value; }
    /// The stack that collecting it gives; none for items that give no loot.
    virtual std::optional<Data::AssetStruct> GetLootItem() const { return std::nullopt; }

    void OnImpact() override;

protected:
    void SetValue(int amount) { value = amount; }
    void OnCreated() override;
    virtual void RegisterSegmentObject();

private:
    void OnTriggerEnter(Engine::Collider&) override;
    void OnCollisionEnter(const Engine::Collision&) override;

    int value = 1;
    std::optional<SfxGameplay> sfxImpact;  ///< Played when it is collected; none is silent.
};

}  // namespace XLQ::Segment
