/*
 * Plays a script against a game that it starts itself. `RunScript` makes the state that lasts for
 * the whole script, `Play` builds a `Runtime` on one data folder, and `RunLines` hands the lines
 * to `RunCommand`. A `restart` line ends only the current runtime: the next one reads on from the
 * same stream, line count and folder. Errors logged meanwhile gather in the state and are reported
 * after the last runtime has quit.
 */
#include "Script.h"

#include <cstdio>
#include <cstdlib>
#include <istream>

#include "Commands.h"
#include "Player.h"
#include "app/Startup.h"
#include "core/AppSettings.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"

namespace Driver {
namespace {

using namespace Engine;

class TemporaryFolder {
public:
    TemporaryFolder() {
        // `mkdtemp` writes the final name over the X's in place, so `path` names the real folder
        // from here on.
        if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        // The overload with an error code does not throw, as an exception leaving a destructor
        // would end the program.
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }

private:
    std::string path = std::filesystem::temp_directory_path() / "lanternfall-drive-XXXXXX";
};

/// Books the logged errors under the line being run, for as long as it lives.
class ErrorWatch {
public:
    explicit ErrorWatch(ScriptState& state) {
        Log::ObserveErrors([&state](std::string_view error) { state.errors.Logged(state.line, std::string(error)); });
    }
    ErrorWatch(const ErrorWatch&) = delete;
    // The observer refers to the caller's state, so it is taken away before that state can go.
    ~ErrorWatch() { Log::ObserveErrors({}); }
};

LocalTime ParseClock(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char excess = 0;
    // The last `%c` matches only when text follows the seconds: 09:00:00 gives 6 parts, 09:00:00Z
    // gives 7 and is refused.
    const int parts = std::sscanf(text.c_str(), "%4d-%2u-%2uT%2u:%2u:%2u%c", &y, &mo, &d, &h, &mi, &s, &excess);
    const year_month_day date{year(y), month(mo), day(d)};
    if (parts != 6 || !date.ok() || h > 23 || mi > 59 || s > 59)
        throw Failure("--clock needs a time such as 2026-01-05T09:00:00");
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

void SetScreenSize(const std::string& text) {
    int width = 0, height = 0;
    char excess = 0;
    if (std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &excess) != 2 || width <= 0 || height <= 0)
        throw Failure("--size needs a size such as 1280x720");
    Screen::SetPixelSize(width, height);
}

void Report(std::string_view name, int line, std::string_view complaint) {
    fmt::print(stderr, "{}:{}: {}\n", name, line, complaint);
}

/// How a run of the script's lines ended.
enum class Outcome { Held, Failed, Restart };

Outcome RunLines(std::istream& script, std::string_view name, ScriptState& state) {
    try {
        for (std::string line; std::getline(script, line);) {
            // Counted before anything can throw, and for blank lines too, so that reports name the
            // line as an editor numbers it.
            ++state.line;
            Words words(line);
            if (words.AtEnd()) continue;
            // The game is quit and started again on the same data folder, as a player closes and reopens it.
            if (Words peek(line); peek.Take("a command") == "restart") {
                peek.ExpectEnd();
                return Outcome::Restart;
            }
            RunCommand(words, state);
        }
        return Outcome::Held;
    } catch (const std::exception& failure) {
        Report(name, state.line, failure.what());
        return Outcome::Failed;
    }
}

bool Play(std::istream& script, std::string_view name, const ScriptOptions& options, ScriptState& state) {
    const ErrorWatch watch(state);
    // Stays empty when a folder was given, so only a folder made here is ever deleted, and that
    // after the last runtime.
    std::optional<TemporaryFolder> temporary;
    const auto folder = options.dataFolder.empty() ? temporary.emplace().Path() : options.dataFolder;
    for (;;) {
        auto game = App::GameOptions(folder);
        game.seed = options.seed;
        // Each restart sets the clock back to this same time.
        game.clock = ParseClock(options.clock);

        Runtime runtime(std::move(game));
        SetScreenSize(options.size);
        if (!options.backendUrl.empty()) AppSettings::Current().backendUrl = options.backendUrl;
        App::StartGame();
        Player::SettleScene();

        const Outcome outcome = RunLines(script, name, state);
        // Reached after a failed line too, since `RunLines` turns exceptions into an outcome.
        runtime.Quit();
        if (outcome != Outcome::Restart) return outcome == Outcome::Held;
    }
}

}  // namespace

bool RunScript(std::istream& script, std::string_view name, const ScriptOptions& options) {
    // The complement gives the script's own random source another seed than the game's.
    ScriptState state{.random = RandomSource(~options.seed)};
    state.folder = name == "stdin" ? std::filesystem::current_path() : std::filesystem::path(name).parent_path();
    const bool held = Play(script, name, options, state);

    const auto complaints = state.errors.Complaints();
    for (const auto& [line, complaint] : complaints) Report(name, line, complaint);
    return held && complaints.empty();
}

}  // namespace Driver
