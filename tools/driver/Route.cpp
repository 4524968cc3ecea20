#include "Route.h"

#include <fmt/format.h>

#include <fstream>

#include "Words.h"

namespace Driver {
namespace {

constexpr double DEFAULT_FIGHT_RANGE = 8;
constexpr double DEFAULT_WAIT_PATIENCE = 30;

using Move = Route::Move;

void TakeAt(Words& words, Route::Step& step) {
    if (words.Accept("at")) step.at = words.TakeNumber("an x to do it at");
}

/// One line's step into `route`; the header lines set the route's own fields instead.
void ReadLine(Words& words, Route& route, Route::Step& step) {
    const std::string word = words.Take("a step");
    if (word == "hero") {
        const double id = words.TakeNumber("a hero id");
        if (id != static_cast<int>(id) || id < 0) throw Failure("a hero id is a whole number");
        route.heroId = static_cast<int>(id);
        if (!words.AtEnd()) route.weapon = words.Take("a kind of weapon");
        return;
    }
    if (word == "deaths") {
        const double deaths = words.TakeNumber("a number of deaths");
        if (deaths != static_cast<int>(deaths) || deaths < 0) throw Failure("deaths takes a whole number from 0");
        route.deaths = static_cast<int>(deaths);
        return;
    }

    if (word == "to") {
        step.move = Move::To;
        step.x = words.TakeNumber("an x to run to");
    } else if (word == "jump") {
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
        if (words.Accept("waves")) {
            step.move = Move::FightWaves;
        } else {
            step.move = Move::Fight;
            step.range = words.AtEnd() ? DEFAULT_FIGHT_RANGE : words.TakeNumber("a range in units");
        }
    } else if (word == "stop") {
        step.move = Move::Stop;
    } else if (word == "wait") {
        if (words.Accept("until")) {
            step.move = Move::WaitUntil;
            step.condition = std::make_shared<Condition>(words);
            step.seconds = words.AtEnd() ? DEFAULT_WAIT_PATIENCE : words.TakeSeconds();
        } else {
            step.move = Move::Wait;
            step.seconds = words.TakeSeconds();
        }
    } else if (word == "press" || word == "down" || word == "up") {
        step.move = word == "press" ? Move::Press : word == "down" ? Move::Down : Move::Up;
        step.key = words.TakeKey();
    } else {
        throw Failure(fmt::format("unknown step '{}'", word));
    }
    route.steps.push_back(step);
}

}  // namespace

Route Route::Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw Failure(fmt::format("cannot read the route {}", path));
    Route route{.file = path};
    int number = 0;
    for (std::string line; std::getline(file, line);) {
        ++number;
        try {
            Words words(line);
            if (words.AtEnd()) continue;
            Step step{.line = number, .text = line.substr(0, line.find('#'))};
            while (!step.text.empty() && std::isspace(static_cast<unsigned char>(step.text.back())))
                step.text.pop_back();
            ReadLine(words, route, step);
            words.ExpectEnd();
        } catch (const Failure& mistake) {
            throw Failure(fmt::format("{}:{}: {}", path, number, mistake.what()));
        }
    }
    return route;
}

}  // namespace Driver
