#pragma once

#include <vector>

#include "core/pooling/ObjectPoolItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace XLQ::Gameplay {

/// A row of hazards that bursts out of the ground behind whoever sets it off: `delayActive` seconds after the first
/// contact, and then every `offsetActive`, a pooled piece comes up, `soLuong` in all, the first `offsetX` units to
/// the right of the row and each next one `distance` further on. Each piece is a trap of its own. A revival of the
/// hero takes the pieces of a row that has been set off back to the pool, and the next contact starts it again.
/// The row's own collider only listens; its layer decides who sets it off.
class TrapRow : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ResetTrap();
    bool IsActive() const { return isActive; }
    int Counter() const { return counter; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Pieces() const { return pieces; }

protected:
    /// The name of the repeated call that brings the next piece up.
    virtual std::string_view StepName() const = 0;
    /// Sets `piece` in its place, the `index`th of the row.
    virtual void Place(Engine::SceneObject& piece, int index) const;
    /// Brings up the next piece, or stops once all are up.
    void Step();
    /// The field name under which the piece is authored.
    virtual std::string_view ItemName() const = 0;

    int soLuong = 15;
    float offsetX = 1;
    float distance = 1;
    float delayActive = 1;
    float offsetActive = 0.2f;

private:
    void OnCreated() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void GameplayControllerOnOnPlayerRevival(int checkPointIndex);

    Common::Pooling::ObjectPoolItem item;
    bool isActive = false;
    int counter = 0;
    Engine::AudioClip soundTrap;
    std::vector<Engine::Ref<Engine::SceneObject>> pieces;
};

/// A row of bone spikes that shoot up one after another.
class BayHangChong final : public TrapRow {
public:
    static constexpr std::string_view raise = "Raise";

    void Raise() { Step(); }

private:
    std::string_view StepName() const override { return raise; }
    std::string_view ItemName() const override { return "muiChongItem"; }
};

/// A row of bamboo stakes that jut up unevenly, each a little off its place and leaning up to 30 degrees.
class BayMuiLao final : public TrapRow {
public:
    static constexpr std::string_view trigger = "Trigger";

    void Trigger() { Step(); }

private:
    std::string_view StepName() const override { return trigger; }
    std::string_view ItemName() const override { return "muiLaoItem"; }
    void Place(Engine::SceneObject& piece, int index) const override;
};

}  // namespace XLQ::Gameplay
