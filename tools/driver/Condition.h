#pragma once

#include <string>
#include <vector>

#include "Words.h"

namespace Driver {

/// What `until` waits for and `expect` checks: `[no] SUBJECT VALUE`, such as `scene Main` or `no text "Loading"`.
/// `x 30` holds once the hero stands at 30 units or farther along the stage; `raft 27` once a raft or lift has its
/// middle within a third of a unit of x 27, and `lift 8` of y 8, so that a route can wait for one to come.
class Condition {
public:
    /// Something about the game that can be asked after. The table of them is in Condition.cpp.
    struct Subject;

    explicit Condition(Words& words);

    bool Holds() const;
    /// What was wanted and what there is instead.
    std::string Complaint() const;

private:
    bool negated;
    const Subject& subject;
    std::string value;
};

}  // namespace Driver
