/*
 * Builds the state graph of a rig from its document and turns names into positions in the graph's
 * own lists. Parameters are read first, because states and conditions refer to them, then all
 * states, and only then the transitions, which may lead to any state. The clips of the rig must
 * have been read before, since states resolve their clips against them.
 */
#include "engine/animation/GraphData.h"

#include <sstream>

#include "engine/animation/NameHash.h"
#include "engine/animation/RigReader.h"

namespace Engine {

namespace {

using Kind = GraphData::Parameter::Kind;
using Test = GraphData::Condition::Test;

void AddParameter(GraphData& graph, const Node& name, Kind kind, int initial) {
    // All kinds share one list, so a bool and a trigger cannot have the same name either.
    if (IndexOfName(graph.parameters, name.Text()) >= 0) name.Fail("there are two parameters '" + name.Text() + "'");
    graph.parameters.push_back({name.Text(), HashName(name.Text()), kind, initial});
}

/// "Jump", "isGrounded", "not isGrounded" or "WeaponType == 2".
GraphData::Condition ReadCondition(const GraphData& graph, const Node& text) {
    std::vector<std::string> words;
    std::istringstream stream(text.Text());
    for (std::string word; stream >> word;) words.push_back(word);
    const bool negated = words.size() == 2 && words[0] == "not";
    const bool compares = words.size() == 3;
    if (words.size() != 1 && !negated && !compares) text.Fail("expected 'name', 'not name' or 'name == number'");

    const int parameter = RigReader::Resolve(graph.parameters, "parameter", text.WithText(words[negated ? 1 : 0]));
    const Kind kind = graph.parameters[parameter].kind;
    // Ints must be compared and nothing else may be; "not" is left to bools. A trigger can
    // therefore appear only as its bare name.
    if (compares != (kind == Kind::Int) || (negated && kind != Kind::Bool))
        text.Fail("the condition does not suit the kind of its parameter");
    // Bare names test against 0: "isGrounded" becomes NotEqual 0 and "not isGrounded" becomes
    // Equal 0.
    if (!compares) return {parameter, negated ? Test::Equal : Test::NotEqual, 0};

    const std::pair<std::string_view, Test> tests[] = {
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
    for (const auto& [sign, test] : tests)
        if (sign == words[1]) return {parameter, test, Fields::Parse<int>(text.WithText(words[2]))};
    text.Fail("unknown comparison '" + words[1] + "'");
}

GraphData::Transition ReadTransition(const GraphData& graph, const Node& fields, const std::vector<float>& fades) {
    RigReader::AllowOnly(fields, {"to", "when", "exitTime", "fade"});
    GraphData::Transition transition;
    transition.to = RigReader::Resolve(graph.states, "state", fields.At("to"));
    for (const Node& condition : RigReader::OneOrMany(fields, "when"))
        transition.conditions.push_back(ReadCondition(graph, condition));
    // Without a condition the transition would hold at once, so it waits for the whole clip unless
    // `exitTime` says otherwise. With conditions, `exitTime` stays empty unless it is authored.
    if (transition.conditions.empty()) transition.exitTime = 1;
    transition.exitTime = RigReader::ValueOr(fields, "exitTime", transition.exitTime);
    // The fade of the state being entered is the default, not that of the state being left.
    transition.fade = RigReader::ValueOr(fields, "fade", fades[transition.to]);
    return transition;
}

// Leaves `exits` unread, although the field is allowed here: they may name states that are not in
// the graph yet, so `Read` adds them in a second pass.
GraphData::State ReadState(const GraphData& graph, const RigData& rig, const Node& name, const Node& fields) {
    RigReader::AllowOnly(fields, {"clip", "by", "speed", "fade", "exits"});
    GraphData::State state;
    state.name = name.Text();
    state.hash = HashName(state.name);
    state.speed = RigReader::ValueOr(fields, "speed", state.speed);
    // Without `clip`, the state's own name is the clip's name. "none" adds nothing, which leaves
    // `clips` empty for the setup pose.
    for (const Node& clip : fields.Find("clip") ? RigReader::OneOrMany(fields, "clip") : std::span(&name, 1))
        if (clip.Text() != "none") state.clips.push_back(RigReader::Resolve(rig.clips, "clip", clip));
    if (state.clips.size() > 1 || fields.Find("by")) {
        // Needed as soon as there are two clips, because nothing else tells which one to play.
        // With a single clip and no `by`, the chooser stays -1.
        state.chooser = RigReader::Resolve(graph.parameters, "parameter", fields.At("by"));
        if (graph.parameters[state.chooser].kind != Kind::Int) fields.At("by").Fail("only an int can choose a clip");
    }
    return state;
}

}  // namespace

bool GraphData::Condition::HoldsFor(int value) const {
    switch (test) {
        case Test::Equal:
            return value == operand;
        case Test::NotEqual:
            return value != operand;
        case Test::Less:
            return value < operand;
        case Test::Greater:
            return value > operand;
    }
    return false;
}

GraphData GraphData::Read(const Node& source, const RigData& rig) {
    RigReader::AllowOnly(source, {"triggers", "bools", "ints", "fade", "states", "direct", "any"});
    GraphData graph;
    graph.source = source;
    for (const Node& name : RigReader::OneOrMany(source, "triggers")) AddParameter(graph, name, Kind::Trigger, 0);
    for (const Node& name : RigReader::OneOrMany(source, "direct")) AddParameter(graph, name, Kind::Trigger, 0);
    for (const auto& [name, value] : RigReader::Section(source, "bools"))
        AddParameter(graph, name, Kind::Bool, value.Bool());
    for (const auto& [name, value] : RigReader::Section(source, "ints"))
        AddParameter(graph, name, Kind::Int, Fields::Parse<int>(value));

    const auto states = RigReader::Section(source, "states");
    if (states.empty()) source.Fail("a graph needs a state");
    std::vector<float> fades;
    for (const auto& [name, fields] : states) {
        graph.states.push_back(ReadState(graph, rig, name, fields));
        // The state's own fade wins over the graph's, and that over 0. `fades` runs parallel to
        // `graph.states`, so both must grow together.
        fades.push_back(RigReader::ValueOr(fields, "fade", RigReader::ValueOr(source, "fade", 0.0f)));
    }
    for (std::size_t i = 0; i < states.size(); ++i)
        for (const Node& exit : RigReader::OneOrMany(states[i].value, "exits"))
            graph.states[i].exits.push_back(ReadTransition(graph, exit, fades));

    for (const Node& transition : RigReader::OneOrMany(source, "any"))
        graph.fromAnyState.push_back(ReadTransition(graph, transition, fades));
    // A direct name is both a trigger, added above, and a state. "Jump" gives a transition from
    // any state to "Jump" when the trigger "Jump" is not 0, with no exit time. These come after
    // the authored `any` transitions in the list.
    for (const Node& name : RigReader::OneOrMany(source, "direct")) {
        const int state = RigReader::Resolve(graph.states, "state", name);
        graph.fromAnyState.push_back({state, {ReadCondition(graph, name)}, std::nullopt, fades[state]});
    }
    return graph;
}

}  // namespace Engine
