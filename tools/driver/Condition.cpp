/*
 * Reads a condition from a script line and judges it against the game as it is at that moment. The
 * constructor picks a row of `SUBJECTS`, which pairs a way of comparing with a function that lists
 * the values now present. `Holds` and `Complaint` call that function afresh each time and keep
 * nothing, so one `Condition` can be asked frame after frame. An empty list means there is nothing
 * to match: the plain condition fails and the one with `no` holds.
 */
#include "Condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Grant.h"
#include "Sight.h"
#include "Stage.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scenes.h"
#include "stage/pieces/MovableBlock.h"

namespace Driver {

struct Condition::Subject {
    // `Whole` and `Part` compare text. `AtLeast` and `Near` turn the present values into numbers
    // with `std::stod`, which throws on other text, so a subject with one of these must list
    // numerals only.
    enum class Match { Whole, Part, AtLeast, Near };

    std::string_view name;
    Match match;
    std::vector<std::string> (*presentValues)();
};

namespace {

using Match = Condition::Subject::Match;

std::vector<std::string> OpenedUrls() {
    const auto urls = Engine::Device::RecordedUrls();
    return {urls.begin(), urls.end()};
}

/// The state of the player's hero on the running stage; none outside a stage.
std::vector<std::string> HeroState() {
    const auto hero = Stage::Hero();
    if (hero.is_null()) return {};
    return {hero["state"].get<std::string>()};
}

/// How far the player's hero stands along the stage; nothing outside a stage.
std::vector<std::string> HeroX() {
    const auto hero = Stage::Hero();
    if (hero.is_null()) return {};
    // `{}` writes the shortest digits that read back as the same double, so the trip through text
    // costs `Matches` no precision.
    return {fmt::format("{}", hero["x"].get<double>())};
}

/// Where the stage's rafts and lifts are, one coordinate of each one's middle, counted as the hero's in the dump.
template <int AXIS>
std::vector<std::string> Platforms() {
    std::vector<std::string> found;
    // Axis 0 is x and serves `raft`, axis 1 is y and serves `lift`. Both list every block found,
    // whichever way it moves, so `raft 27` also holds for a lift whose x is near 27.
    for (const auto& block : Engine::Scenes::FindComponents<XLQ::Gameplay::MovableBlock>())
        found.push_back(fmt::format("{}", block->GetTransform().Position()[AXIS]));
    return found;
}

/// "won" or "lost" once the running stage is decided, "playing" before; nothing outside a stage.
std::vector<std::string> StageResult() {
    // Nothing is listed only when both are missing: a verdict still counts when there is no hero
    // to be found.
    if (Stage::Hero().is_null() && !Stage::Verdict()) return {};
    const auto verdict = Stage::Verdict();
    // The outer test asks whether there is a verdict at all, the inner one what it says.
    return {verdict ? (*verdict ? "won" : "lost") : "playing"};
}

/// The stars of a won story stage.
std::vector<std::string> StageStars() {
    const auto stars = Stage::Stars();
    if (!stars) return {};
    return {fmt::format("{}", *stars)};
}

bool Matches(Match match, const std::string& present, const std::string& wanted) {
    switch (match) {
        case Match::Whole:
            return present == wanted;
        case Match::Part:
            return present.find(wanted) != std::string::npos;
        case Match::AtLeast:
            return std::stod(present) >= std::stod(wanted);
        case Match::Near:
            // `raft 27` holds at 26.8 and not at 26.6. With one check a frame, `until` could miss
            // a block that moves more than 0.6 units in a frame.
            return std::abs(std::stod(present) - std::stod(wanted)) <= 0.3;
    }
    return false;
}

// `Condition` keeps a reference to its row, which stays valid because the table lives as long as
// the program. `text` and `label` read the same list and differ only in how they compare.
constexpr Condition::Subject SUBJECTS[] = {
    {"scene", Match::Whole, [] { return std::vector{Sight::Scene()}; }},
    {"text", Match::Part, Sight::Texts},
    {"label", Match::Whole, Sight::Texts},
    {"button", Match::Part, Sight::Buttons},
    {"url", Match::Part, OpenedUrls},
    {"state", Match::Whole, HeroState},
    {"foe", Match::Whole, Sight::FoeStates},
    {"x", Match::AtLeast, HeroX},
    {"raft", Match::Near, Platforms<0>},
    {"lift", Match::Near, Platforms<1>},
    {"result", Match::Whole, StageResult},
    {"stars", Match::AtLeast, StageStars},
    {"gear", Match::Whole, Grant::OwnedGear},
};

const Condition::Subject& TakeSubject(Words& words) {
    const std::string name = words.Take("a condition");
    const auto* found = std::ranges::find(SUBJECTS, name, &Condition::Subject::name);
    if (found == std::end(SUBJECTS)) throw Failure(fmt::format("unknown condition '{}'", name));
    return *found;
}

}  // namespace

// Members are initialised in the order the class declares them, and that order is the order of the
// words: in `no text "Loading"`, first `no`, then `text`, then the value. Reordering the members
// in the header would break the parsing.
Condition::Condition(Words& words)
    : negated(words.Accept("no")), subject(TakeSubject(words)), value(words.Take("a value to look for")) {
    if ((subject.match == Match::AtLeast || subject.match == Match::Near) &&
        !std::isfinite(std::strtod(value.c_str(), nullptr)))
        throw Failure(fmt::format("{} takes a number, not '{}'", subject.name, value));
}

bool Condition::Holds() const {
    const bool found = std::ranges::any_of(
        subject.presentValues(), [this](const std::string& present) { return Matches(subject.match, present, value); });
    // `no` turns the answer round. For `no foe STATE` with no foe about, `found` is false and
    // `negated` true, so it holds.
    return found != negated;
}

// The separator closes one quote and opens the next, so each value stands in its own: `expected no
// text "Loading", found "Loading", "Play"`. An empty list reads `found ""`.
std::string Condition::Complaint() const {
    return fmt::format("expected {}{} \"{}\", found \"{}\"", negated ? "no " : "", subject.name, value,
                       fmt::join(subject.presentValues(), "\", \""));
}

}  // namespace Driver
