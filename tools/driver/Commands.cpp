/*
 * Runs one line of a script. `RunCommand` takes the first word, finds its row in `COMMANDS` and
 * calls that row's handler, which takes its own arguments from the same `Words`, in the order they
 * are written. The handlers act through `Player`, `Stage`, `Scenes` and the like, and report
 * trouble by throwing a `Failure`. What must outlast a line, such as the error ledger, travels in
 * `ScriptState`. The same table yields the help text, so a new row is both runnable and listed.
 */
#include "Commands.h"

#include <fmt/ranges.h>
#include <algorithm>
#include <iostream>

#include "Bot.h"
#include "Condition.h"
#include "Grant.h"
#include "Loadout.h"
#include "Monkey.h"
#include "Player.h"
#include "Screens.h"
#include "Sight.h"
#include "Stage.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiProbe.h"

namespace Driver {
namespace {

using namespace Engine;

// In seconds. The help for `until` in `COMMANDS` writes out the same 30, so the two change
// together.
constexpr double DEFAULT_PATIENCE = 30;
constexpr double DEFAULT_DRAG_SECONDS = 0.3;

/// Scripts give pixels from the top-left, as in a screenshot.
Vec2 TakePoint(Words& words) {
    // Each coordinate gets a statement of its own because C++ leaves the order in which a call's
    // arguments are evaluated open, and x has to leave the words before y.
    const double x = words.TakeNumber("an x in pixels");
    const double y = words.TakeNumber("a y in pixels");
    return Screen::ToLogical(Vec2(x, y));
}

void Wait(Words& words, ScriptState&) {
    Player::Wait(words.TakeSeconds());
}

void Down(Words& words, ScriptState&) {
    Player::SetKey(words.TakeKey(), true);
}

void Up(Words& words, ScriptState&) {
    Player::SetKey(words.TakeKey(), false);
}

void Press(Words& words, ScriptState&) {
    Player::Press(words.TakeKey());
}

// A number first means a point in pixels; anything else is a name to look up. The lookup is made
// once, with no retry here, so a script waits with `until` for a control that is still to come.
void Tap(Words& words, ScriptState&) {
    if (words.NextIsNumber()) return Player::Tap(TakePoint(words));

    const std::string name = words.Take("a text, a path or a point");
    const UiProbe::Target target = UiProbe::Find(name);
    // A target that tests false carries the reason in `problem`, which completes the sentence
    // after the quoted name.
    if (!target) throw Failure(fmt::format("\"{}\" {}", name, target.problem));
    Player::Tap(target.point);
}

void Drag(Words& words, ScriptState&) {
    const Vec2 from = TakePoint(words);
    const Vec2 to = TakePoint(words);
    Player::Drag(from, to, words.AtEnd() ? DEFAULT_DRAG_SECONDS : words.TakeSeconds());
}

void Type(Words& words, ScriptState&) {
    Player::Type(words.Take("a text"));
}

void Until(Words& words, ScriptState&) {
    const Condition condition(words);
    const double patience = words.AtEnd() ? DEFAULT_PATIENCE : words.TakeSeconds();
    // The condition is tested before a frame runs, so one that holds already costs no time, and a
    // patience of 0 makes a single check. Waiting is counted in frames of `Player::FRAME`, not by
    // the wall clock, so a slow machine does not use up the patience sooner.
    for (double waited = 0; !condition.Holds(); waited += Player::FRAME) {
        if (waited >= patience) throw Failure(fmt::format("after {} s: {}", patience, condition.Complaint()));
        Player::WaitFrame();
    }
}

void Expect(Words& words, ScriptState& script) {
    // Nothing is checked here: the text is only noted with its line, and `ErrorLedger::Complaints`
    // pairs it later with what was logged. That is why the error may come on either side of this
    // line.
    if (words.Accept("error")) return script.errors.Expected(script.line, words.Take("a part of the error"));
    const Condition condition(words);
    if (!condition.Holds()) throw Failure(condition.Complaint());
}

void MoveClock(Words& words, ScriptState&) {
    const std::chrono::duration<double> seconds(words.TakeNumber("a number of seconds"));
    // Rounds to the nearest tick, where a plain `duration_cast` would cut the rest off.
    Clock::Advance(std::chrono::round<Ticks>(seconds));
}

void SetNetwork(Words& words, ScriptState&) {
    // False may mean `off` or a wrong word, so the next line insists on `off`. Otherwise a
    // misspelt word would switch the network off.
    const bool on = words.Accept("on");
    if (!on && !words.Accept("off")) throw Failure("expected on or off");
    Device::SimulateNetwork(on);
}

void LoadScene(Words& words, ScriptState&) {
    Scenes::Load(words.Take("a scene name"));
    Player::SettleScene();
}

void StartStage(Words& words, ScriptState&) {
    Stage::Start(words);
}

void SelectHero(Words& words, ScriptState&) {
    Stage::Select(words);
}

/// The route that a command names, found from the script's folder.
Route TakeRoute(Words& words, const ScriptState& script) {
    const std::filesystem::path file = words.Take("a route file");
    // `RunCommand` makes this check too, but only after the handler returns. Here it stops a line
    // with a surplus word before the route is read or played.
    words.ExpectEnd();
    // An absolute path stands as it is, any other is joined to the script's folder. Normalising is
    // pure text work: folder `runs/a` and `../b.route` give `runs/b.route`, which is also the name
    // that later messages show.
    return Route::Read((file.is_absolute() ? file : script.folder / file).lexically_normal().string());
}

void FollowRoute(Words& words, ScriptState& script) {
    RunRoute(TakeRoute(words, script));
}

// Uses only the loadout of the route; the bot does not play it.
void Dress(Words& words, ScriptState& script) {
    Outfit(TakeRoute(words, script));
}

void GrantCommand(Words& words, ScriptState&) {
    Grant::Run(words);
}

void Monkey(Words& words, ScriptState& script) {
    const double seconds = words.TakeSeconds();
    RunMonkey(seconds, script.random, words.AtEnd() ? std::string() : words.Take("a path to stay below"));
}

void Screens(Words& words, ScriptState&) {
    // A fraction is cut off: 2.9 counts as 2.
    const int depth = words.AtEnd() ? 3 : static_cast<int>(words.TakeNumber("how many taps deep"));
    const auto faults = ExploreScreens(depth);
    if (!faults.empty())
        throw Failure(fmt::format("{} screens cannot be left: {}", faults.size(), fmt::join(faults, "; ")));
}

void Dump(Words&, ScriptState&) {
    // `std::endl` flushes, so a program reading the output through a pipe gets the line at once.
    std::cout << Sight::Dump() << std::endl;
}

void Shot(Words& words, ScriptState&) {
    GetSystem<Renderer>().Capture(words.Take("a file name"));
}

// One row of the table. The views point at string literals, so a row owns nothing. A null `run`
// marks a command that is known and listed in the help but that `RunCommand` refuses.
struct Command {
    std::string_view name, arguments, purpose;
    void (*run)(Words&, ScriptState&);
};

// The order here is the order of the help. Names must be unique, since the lookup stops at the
// first match.
constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", "runs frames", Wait},
    {"down", "KEY", "holds a key: A, 7, Escape, ...", Down},
    {"up", "KEY", "lets a key go", Up},
    {"press", "KEY", "holds a key for one frame", Press},
    {"tap", "\"TEXT\" | PATH | X Y", "presses and releases; pixels count from the top-left", Tap},
    {"drag", "X Y X Y [SECONDS]", "drags the pointer", Drag},
    {"type", "\"TEXT\"", "types into the field that has the focus", Type},
    {"until", "CONDITION [SECONDS]", "runs frames until it holds, for at most 30 s", Until},
    {"expect", "CONDITION | error \"TEXT\"", "checks now; an error may come before or after this line", Expect},
    {"clock", "+SECONDS", "moves the wall clock", MoveClock},
    {"network", "on | off", "sets whether the device reports a network", SetNetwork},
    {"scene", "NAME", "loads a scene", LoadScene},
    {"stage", "test | design | story C S | tower F", "starts a stage with the saved loadout; waits for the hero",
     StartStage},
    {"select", "hero ID [WEAPON]", "selects the saved hero, and equips Sword, Spear, Claw or TSwords", SelectHero},
    {"loadout", "FILE", "gives the saved hero the loadout that a route's first lines name", Dress},
    {"route", "FILE", "the bot plays the running stage along a route, found from the script's folder", FollowRoute},
    {"grant", "passed C S | gear ID [LEVEL [COUNT]] | bonus STAT KIND VALUE | asset ID AMOUNT",
     "gives what a late save holds: won stages, gear in the bag, currency", GrantCommand},
    {"monkey", "SECONDS [PATH]", "random keys, taps and drags on whatever is showing; or taps below PATH only", Monkey},
    {"screens", "[DEPTH]",
     "opens every screen that the controls in view lead to, DEPTH taps deep, and leaves each by the back key and by "
     "its close control",
     Screens},
    {"dump", "", "prints what is showing as one line of JSON", Dump},
    {"shot", "FILE.png", "draws the frame to a file", Shot},
    {"restart", "", "quits the game and starts it again on the same data folder", nullptr},
};

}  // namespace

void RunCommand(Words& words, ScriptState& script) {
    const std::string name = words.Take("a command");
    // The name must match exactly, upper and lower case included.
    const auto* command = std::ranges::find(COMMANDS, name, &Command::name);
    if (command == std::end(COMMANDS)) throw Failure(fmt::format("unknown command '{}'", name));
    // Has to come before the call, since `restart` has a row but a null handler.
    if (!command->run) throw Failure(fmt::format("'{}' stands on a line of its own", name));
    command->run(words, script);
    // Comes after the handler because only the handler knows how many words it takes. The command
    // has therefore done its work by the time a surplus word fails the line: `wait 2 3` runs its
    // two seconds and then throws.
    words.ExpectEnd();
}

std::string CommandHelp() {
    std::string help = "Commands, one a line; # starts a comment:\n";
    std::size_t width = 0;
    // The widest arguments plus two spaces set the column, so the purposes line up however long a
    // new row is.
    for (const Command& command : COMMANDS) width = std::max(width, command.arguments.size() + 2);
    for (const Command& command : COMMANDS)
        help += fmt::format("  {:8}{:{}}{}\n", command.name, command.arguments, width, command.purpose);
    // Written by hand, not built from the table of subjects in Condition.cpp, so a change there
    // does not show here by itself.
    return help +
           "A condition is [no] scene NAME, text \"PART\", label \"WHOLE TEXT\", button PATH, url \"PART\",\n"
           "state HERO_STATE, foe STATE, x AT_LEAST, result won|lost|playing, stars AT_LEAST or gear COUNT\n"
           "(pieces owned).";
}

}  // namespace Driver
