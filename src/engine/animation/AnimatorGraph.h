#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/NameHash.h"
#include "engine/animation/Skeleton.h"

namespace Engine {

/// Runs the graph of the rig of the `Skeleton` beside it, on track 0. Parameters and states are addressed by
/// `HashName`; one that the graph lacks is a `ContentError`.
///
/// Transitions are taken in the animation phase. A trigger stays set until a transition uses it, and several are used
/// in the order they were set, so the last request of a frame is the one that shows. Disabling the graph drops its
/// triggers and sends it back to its first state.
class AnimatorGraph final : public Component {
public:
    /// Offers the action `Trigger(name)`.
    void Describe(Fields& fields) override;

    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    void SetBool(int hash, bool value);
    bool GetBool(int hash);
    void SetInt(int hash, int value);
    int GetInt(int hash);

    float Speed() const { return Skeleton::Beside(*this).TimeScale(); }
    void SetSpeed(float speed) { Skeleton::Beside(*this).SetTimeScale(speed); }

    /// Enters a state at once and without a fade, `normalizedTime` clip lengths in.
    void Play(int stateHash, float normalizedTime = 0);

    /// During a transition this is already the state being entered.
    int CurrentStateHash();
    /// Null in a state without a clip.
    const Clip* CurrentClip();
    /// Clip lengths played in this state; it keeps growing. At least 1 when there is nothing to play.
    float NormalizedTime();
    bool IsInTransition() const { return Skeleton::Beside(*this).IsFading(); }

private:
    using Kind = GraphData::Parameter::Kind;

    void OnCreated() override;
    void OnEnabled() override { Graph(); }
    void OnDisabled() override;

    /// The graph, started if it has not been since the last reset or change of rig.
    const GraphData& Graph();
    int& Value(int hash, Kind kind);
    void TriggerNamed(const std::string& name) { SetTrigger(HashName(name)); }
    void TakeTransitions();
    const GraphData::Transition* ChooseTransition();
    /// When the last of the transition's triggers was set; none when it has no trigger.
    std::optional<int> RequestedAt(const GraphData::Transition& transition) const;
    bool IsOpen(const GraphData::Transition& transition);
    void Enter(int next, float fade);

    Ref<Skeleton> skeleton;
    Rig rig;
    std::vector<int> values;  ///< One for each parameter. A trigger holds 0, or its place in the order of requests.
    int requests = 0;
    int state = -1;
};

}  // namespace Engine
