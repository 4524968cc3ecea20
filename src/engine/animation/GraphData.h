#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Node.h"

namespace Engine {

struct RigData;

/// The `graph` section of a rig, with names resolved to positions. `AnimatorGraph` runs it.
struct GraphData {
    struct Parameter {
        enum class Kind { Trigger, Bool, Int };

        std::string name;
        int hash = 0;
        Kind kind = Kind::Trigger;
        int initial = 0;
    };

    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        bool HoldsFor(int value) const;

        int parameter = 0;
        Test test = Test::NotEqual;
        int operand = 0;
    };

    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< How much of the clip must have played: 1 is all of it.
        float fade = 0;                 ///< Seconds.
    };

    struct State {
        std::string name;
        int hash = 0;
        std::vector<int> clips;  ///< Empty for a state that shows the setup pose.
        int chooser = -1;        ///< The int parameter that picks one of several clips on entry.
        float speed = 1;
        std::vector<Transition> exits;
    };

    static GraphData Read(const Node& source, const RigData& rig);

    Node source;
    std::vector<Parameter> parameters;
    std::vector<State> states;  ///< The graph starts in the first.
    std::vector<Transition> fromAnyState;
};

}  // namespace Engine
