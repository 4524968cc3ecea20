/*
 * Drives track 0 of the skeleton beside it through a graph of states. The setters only write into
 * `values`; before the skeleton advances, `TakeTransitions` picks open transitions one at a time,
 * uses up their triggers and enters their target, and `Enter` starts the clip. `Graph` prepares
 * all this on demand: it refills the values when the rig has changed and enters state 0 when no
 * state is current.
 */
#include "engine/animation/AnimatorGraph.h"

#include <limits>

#include "engine/content/Fields.h"

namespace Engine {

void AnimatorGraph::Describe(Fields& fields) {
    fields.Action("Trigger", this, &AnimatorGraph::TriggerNamed);
}

void AnimatorGraph::OnCreated() {
    Skeleton::Beside(*this).onBeforeAdvance.Add(this, &AnimatorGraph::TakeTransitions);
}

void AnimatorGraph::OnDisabled() {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (rig->graph->parameters[i].kind == Kind::Trigger) values[i] = 0;
    // Makes the next `Graph` call enter state 0 again. Bools and ints keep their values.
    state = -1;
}

const GraphData& AnimatorGraph::Graph() {
    if (!skeleton) skeleton = Skeleton::Beside(*this);
    if (!rig || rig != skeleton->GetRig()) {
        if (!skeleton->GetRig()->graph) skeleton->GetRig()->source.Fail("the rig has no graph");
        rig = skeleton->GetRig();
        values.clear();
        for (const auto& parameter : rig->graph->parameters) values.push_back(parameter.initial);
        state = -1;
    }
    // Must follow the filling of `values`, because `Enter` may read the state's chooser from them.
    if (state < 0) Enter(0, 0);
    return *rig->graph;
}

int& AnimatorGraph::Value(int hash, Kind kind) {
    const GraphData& graph = Graph();
    const auto found = std::ranges::find(graph.parameters, hash, &GraphData::Parameter::hash);
    if (found == graph.parameters.end()) graph.source.Fail("the graph has no parameter '" + NameOfHash(hash) + "'");
    if (found->kind != kind) graph.source.Fail("the parameter '" + found->name + "' is of another kind");
    // Values lie in the order of the graph's parameters, so one index serves both. The reference
    // holds only until a change of rig refills the list.
    return values[found - graph.parameters.begin()];
}

void AnimatorGraph::SetTrigger(int hash) {
    // The growing number records the order of requests: a trigger set again before it is used
    // takes a higher number and moves behind the others.
    Value(hash, Kind::Trigger) = ++requests;
}

void AnimatorGraph::ResetTrigger(int hash) {
    Value(hash, Kind::Trigger) = 0;
}

void AnimatorGraph::SetBool(int hash, bool value) {
    Value(hash, Kind::Bool) = value;
}

bool AnimatorGraph::GetBool(int hash) {
    return Value(hash, Kind::Bool) != 0;
}

void AnimatorGraph::SetInt(int hash, int value) {
    Value(hash, Kind::Int) = value;
}

int AnimatorGraph::GetInt(int hash) {
    return Value(hash, Kind::Int);
}

void AnimatorGraph::Play(int stateHash, float normalizedTime) {
    const GraphData& graph = Graph();
    const auto found = std::ranges::find(graph.states, stateHash, &GraphData::State::hash);
    if (found == graph.states.end()) graph.source.Fail("the graph has no state '" + NameOfHash(stateHash) + "'");
    Enter(static_cast<int>(found - graph.states.begin()), 0);
    const Clip* clip = CurrentClip();
    // Turns clip lengths into seconds: 0.5 of a clip of 2 seconds starts it at 1 second.
    if (clip && normalizedTime > 0) skeleton->GetTrack().SetTime(normalizedTime * clip->length);
}

int AnimatorGraph::CurrentStateHash() {
    const GraphData& graph = Graph();
    return graph.states[state].hash;
}

const Clip* AnimatorGraph::CurrentClip() {
    Graph();
    return skeleton->GetTrack().GetClip();
}

float AnimatorGraph::NormalizedTime() {
    const Clip* clip = CurrentClip();
    // Three seconds into a clip of 2 seconds gives 1.5. With no clip or one of no length, the 1
    // lets exit times up to 1 pass at once.
    return clip && clip->length > 0 ? skeleton->GetTrack().Time() / clip->length : 1;
}

void AnimatorGraph::TakeTransitions() {
    // The subscription from `OnCreated` outlasts disabling, and going on here would make `Graph`
    // enter the first state again.
    if (!IsLive()) return;
    while (const GraphData::Transition* transition = ChooseTransition()) {
        const bool usesTrigger = RequestedAt(*transition).has_value();
        for (const auto& condition : transition->conditions)
            if (rig->graph->parameters[condition.parameter].kind == Kind::Trigger) values[condition.parameter] = 0;
        Enter(transition->to, transition->fade);
        // Triggers run out; other conditions could lead round in a circle for ever.
        if (!usesTrigger) break;
    }
}

const GraphData::Transition* AnimatorGraph::ChooseTransition() {
    const GraphData& graph = Graph();
    const GraphData::Transition* chosen = nullptr;
    const auto rank = [&](const auto& transition) {
        // A transition without triggers ranks last, so it is chosen only when no triggered one is
        // open. Of requests 4 and 7 the 4 goes first, and on a tie the one considered earlier
        // stays.
        return RequestedAt(transition).value_or(std::numeric_limits<int>::max());
    };
    const auto consider = [&](const auto& transition) {
        if (IsOpen(transition) && (!chosen || rank(transition) < rank(*chosen))) chosen = &transition;
    };
    // A transition from any state back into the current one needs a trigger; with a mere bool it
    // would restart the state for as long as the bool held.
    for (const auto& transition : graph.fromAnyState)
        if (transition.to != state || RequestedAt(transition)) consider(transition);
    for (const auto& transition : graph.states[state].exits) consider(transition);
    return chosen;
}

std::optional<int> AnimatorGraph::RequestedAt(const GraphData::Transition& transition) const {
    std::optional<int> latest;
    // With several triggers the latest counts: requests 3 and 5 rank the transition as 5.
    for (const auto& condition : transition.conditions)
        if (rig->graph->parameters[condition.parameter].kind == Kind::Trigger)
            latest = std::max(latest.value_or(0), values[condition.parameter]);
    return latest;
}

bool AnimatorGraph::IsOpen(const GraphData::Transition& transition) {
    const auto holds = [&](const auto& condition) { return condition.HoldsFor(values[condition.parameter]); };
    // Without conditions this part is true, so the exit time alone decides.
    return std::ranges::all_of(transition.conditions, holds) &&
           (!transition.exitTime || NormalizedTime() >= *transition.exitTime);
}

void AnimatorGraph::Enter(int next, float fade) {
    state = next;
    const GraphData::State& entered = rig->graph->states[state];
    // A state without clips fades out whatever the track was playing.
    if (entered.clips.empty()) return skeleton->ClearTrack(0, fade);

    const int lastVariant = static_cast<int>(entered.clips.size()) - 1;
    // The chooser's value picks the clip and is held within the list: with three clips, 5 plays
    // the last and -1 the first. A state without a chooser plays its first.
    const int variant = entered.chooser < 0 ? 0 : std::clamp(values[entered.chooser], 0, lastVariant);
    const Clip& clip = rig->clips[entered.clips[variant]];
    skeleton->Play(clip.name, clip.loop, 0, fade).speed = entered.speed;
}

}  // namespace Engine
