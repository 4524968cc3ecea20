/*
 * Parses a route file, one line at a time, into the header fields and the list of steps. `Read`
 * numbers the lines and hands each to `ReadLine`, which either sets a header field and returns, or
 * fills in the step and appends it. A `loadout` line also pulls a row from a YAML table. Mistakes
 * travel as a `Failure`, to which `Read` adds the file and line. Header lines apply in file order:
 * a later hero or level replaces the earlier one, while weapons and gear add up.
 */
#include "Route.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Words.h"
#include "engine/content/Node.h"

namespace Driver {
namespace {

constexpr double DEFAULT_FIGHT_RANGE = 8;
constexpr double DEFAULT_WAIT_PATIENCE = 30;
constexpr std::string_view LOADOUTS = "loadouts.yaml";

using Move = Route::Move;

int TakeWhole(Words& words, std::string_view what) {
    const double number = words.TakeNumber(what);
    // The cast drops the fraction, so 2.5 differs from 2 and is refused; -1 passes that test and
    // is caught by the second.
    if (number != static_cast<int>(number) || number < 0) throw Failure(fmt::format("{} is a whole number", what));
    return static_cast<int>(number);
}

/// Takes the hero, the properties and the weapon from a row of the table of loadouts beside the route.
void ReadLoadout(const std::string& row, Route& route) {
    // For `routes/a.route` this is `routes/loadouts.yaml`; a bare file name has no parent, so the
    // table is looked for in the working directory.
    const auto path = std::filesystem::path(route.file).parent_path() / LOADOUTS;
    std::ifstream file(path);
    if (!file) throw Failure(fmt::format("cannot read {}", path.string()));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // Errors in the table's content become a `Failure`, the only type that `Read` catches to add
    // the route's line.
    try {
        const Engine::Node table = Engine::Node::Parse(text, path.string());
        const Engine::Node* loadout = table.Find(row);
        if (!loadout) throw Failure(fmt::format("{} has no row {}", path.string(), row));
        const auto whole = [](const Engine::Node& node) {
            const auto number = node.Integer();
            if (number < 0) node.Fail("a level is a whole number from 0");
            return static_cast<int>(number);
        };
        route.heroId = whole(loadout->At("hero"));
        const auto levels = loadout->At("properties").Items();
        // Has to come before the transform, which writes one entry per level into an array of
        // exactly six without checking bounds.
        if (levels.size() != 6) loadout->At("properties").Fail("expected six levels");
        route.properties.emplace();
        std::ranges::transform(levels, route.properties->begin(), whole);
        const auto weapon = loadout->At("weapon").Items();
        if (weapon.size() != 3) loadout->At("weapon").Fail("expected a kind of weapon, its stars and its level");
        route.weapon = weapon[0].Text();
        // The row lists stars before level: [Sword, 2, 5] becomes level 5 with 2 stars. The same
        // kind is also set as `route.weapon` above.
        route.weapons.push_back({.type = route.weapon, .level = whole(weapon[2]), .stars = whole(weapon[1])});
    } catch (const Engine::ContentError& mistake) {
        throw Failure(mistake.what());
    }
}

// Without the word `at`, `step.at` stays empty, which is distinct from an x of 0.
void TakeAt(Words& words, Route::Step& step) {
    if (words.Accept("at")) step.at = words.TakeNumber("an x to do it at");
}

/// One line's step into `route`; the header lines set the route's own fields instead.
void ReadLine(Words& words, Route& route, Route::Step& step) {
    const std::string word = words.Take("a step");
    if (word == "hero") {
        route.heroId = TakeWhole(words, "a hero id");
        // When the kind is left out, a weapon set by an earlier line stays.
        if (!words.AtEnd()) route.weapon = words.Take("a kind of weapon");
        return;
    }
    if (word == "deaths") {
        const double deaths = words.TakeNumber("a number of deaths");
        if (deaths != static_cast<int>(deaths) || deaths < 0) throw Failure("deaths takes a whole number from 0");
        route.deaths = static_cast<int>(deaths);
        return;
    }
    if (word == "level") {
        std::array<int, 6> levels{};
        // One number serves all six: `level 12` fills the array with 12. In `level 8 7 5 5 5 5`
        // the 8 fills it first, then the loop overwrites entries 1 to 5; once a second number is
        // there, all five are asked for.
        levels.fill(TakeWhole(words, "a property level"));
        if (!words.AtEnd())
            for (std::size_t property = 1; property < levels.size(); ++property)
                levels[property] = TakeWhole(words, "one level for each of the six properties");
        route.properties = levels;
        return;
    }
    if (word == "loadout") {
        ReadLoadout(words.Take("a row of loadouts.yaml"), route);
        return;
    }
    if (word == "weapon") {
        Route::Weapon& weapon = route.weapons.emplace_back(Route::Weapon{.type = words.Take("a kind of weapon")});
        weapon.level = TakeWhole(words, "a weapon level");
        if (words.Accept("stars")) weapon.stars = TakeWhole(words, "a number of stars");
        return;
    }
    if (word == "gear") {
        Route::Gear& gear = route.gear.emplace_back(Route::Gear{.id = TakeWhole(words, "a gear id")});
        gear.level = TakeWhole(words, "a gear level");
        return;
    }

    if (word == "to") {
        step.move = Move::To;
        step.x = words.TakeNumber("an x to run to");
    } else if (word == "jump") {
        // `twice` and `dash` are tried before `at`, so `jump dash at 96` becomes a `JumpDash` with
        // `at` 96, and `jump at 18` a plain `Jump`.
        step.move = words.Accept("twice") ? Move::DoubleJump : words.Accept("dash") ? Move::JumpDash : Move::Jump;
        TakeAt(words, step);
    } else if (word == "dash") {
        step.move = Move::Dash;
        TakeAt(words, step);
    } else if (word == "wall") {
        if (!words.Accept("up")) throw Failure("expected wall up");
        step.move = Move::WallUp;
    } else if (word == "token") {
        step.move = Move::Token;
        step.x = words.TakeNumber("the token's x");
        step.y = words.TakeNumber("the token's y");
    } else if (word == "fight") {
        // Tried first, since the other branch would read any word but `floor` as the range.
        if (words.Accept("waves")) {
            step.move = Move::FightWaves;
        } else {
            step.move = Move::Fight;
            // Taken before the range: `fight floor 5` counts the hero's floor within 5 units, and
            // `fight floor` alone uses the default of 8.
            step.floor = words.Accept("floor");
            step.range = words.AtEnd() ? DEFAULT_FIGHT_RANGE : words.TakeNumber("a range in units");
        }
    } else if (word == "stop") {
        step.move = Move::Stop;
    } else if (word == "wait") {
        if (words.Accept("until")) {
            step.move = Move::WaitUntil;
            // The condition reads its own words from the line; what is left after it is the
            // patience in seconds, or 30 if nothing is. Copies of the step share this one
            // condition.
            step.condition = std::make_shared<Condition>(words);
            step.seconds = words.AtEnd() ? DEFAULT_WAIT_PATIENCE : words.TakeSeconds();
        } else {
            step.move = Move::Wait;
            step.seconds = words.TakeSeconds();
        }
    } else if (word == "press" || word == "down" || word == "up") {
        step.move = word == "press" ? Move::Press : word == "down" ? Move::Down : Move::Up;
        step.key = words.TakeKey();
    } else if (word == "shot") {
        step.move = Move::Shot;
        step.file = words.Take("a file name");
    } else {
        throw Failure(fmt::format("unknown step '{}'", word));
    }
    // Only moves get here, as each header line has returned above; the steps keep the order of the
    // file.
    route.steps.push_back(step);
}

}  // namespace

Route Route::Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw Failure(fmt::format("cannot read the route {}", path));
    // The path is set before any line is read because `ReadLoadout` finds its table from
    // `route.file`.
    Route route{.file = path};
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        // Counted before blank lines are skipped, so the numbers in complaints match the file.
        ++number;
        try {
            Words words(line);
            if (words.AtEnd()) continue;
            // Keeps the line up to its comment, and the loop below trims the end: `jump at 18  #
            // gap` is kept as `jump at 18`. Without a `#`, `find` gives `npos` and the whole line
            // is taken.
            Step step{.line = number, .text = line.substr(0, line.find('#'))};
            while (!step.text.empty() && std::isspace(static_cast<unsigned char>(step.text.back())))
                step.text.pop_back();
            ReadLine(words, route, step);
            // Stands inside the `try` so that a complaint about leftover words also gets its file
            // and line.
            words.ExpectEnd();
        } catch (const Failure& mistake) {
            throw Failure(fmt::format("{}:{}: {}", path, number, mistake.what()));
        }
    }
    return route;
}

}  // namespace Driver
