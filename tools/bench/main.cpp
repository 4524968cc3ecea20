// Plays fixed scenes of the real game and prints how fast it went: the first frame, a stage's load, the busiest
// fight with and without drawing, draw calls, allocations, memory and the cost of a long level.
//
// Each measurement runs in a child process of its own, so that none inherits another's caches or memory.
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>

#include "Allocations.h"
#include "Figures.h"
#include "Game.h"
#include "LongLevel.h"
#include "app/Startup.h"
#include "core/config/GameScenes.h"
#include "engine/content/Content.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace {

using Json = nlohmann::ordered_json;
using Engine::Runtime;
using namespace Bench;

constexpr int TOWER_FLOOR = 10;  // the first boss floor: the last wave fights beside the boss
constexpr int PLAIN_CHAPTER = 1, PLAIN_STAGE = 5;
constexpr int LONG_TIMES = 10;

struct Settings {
    bool quick = false;
    std::string phase;
    std::string folder;  ///< A temporary folder of the run, for data and extra content.
};

double Seconds(const Settings& settings, double full) {
    return settings.quick ? full / 6 : full;
}

int FramesIn(double seconds) {
    return static_cast<int>(seconds / Game::FRAME);
}

/// A runtime with a window of 1280x720; `software` draws on the processor even where OpenGL is at hand.
struct Session {
    Session(const Settings& settings, bool window, bool software, std::filesystem::path extraContent = {})
        : runtime(Game::RuntimeOptionsFor({.dataFolder = std::filesystem::path(settings.folder) / "data",
                                           .extraContent = std::move(extraContent)})) {
        if (window)
            Engine::GetSystem<Engine::Renderer>().OpenWindow(
                {.title = "Lanternfall bench", .vsync = false, .software = software});
        else
            Engine::Screen::SetPixelSize(1280, 720);
        App::StartGame();
        draw = window ? Runtime::Draw::Yes : Runtime::Draw::No;
    }
    ~Session() { runtime.Quit(); }

    void Idle(double seconds) const {
        for (int frame = 0; frame < FramesIn(seconds); ++frame) Game::Step(draw);
    }
    void UntilScene(std::string_view name) const {
        Game::StepUntil([name] { return Engine::Scenes::Active().Name() == name; }, draw, 30,
                        "no scene " + std::string(name));
    }

    Runtime runtime;
    Runtime::Draw draw = Runtime::Draw::No;
};

/// From the process's start to the title's first drawn frame; then the largest memory over title, menu and a stage.
Json Tour(const Settings& settings) {
    Json result;
    {
        const Session session(settings, true, false);
        session.UntilScene(GameScenes::ENTRY_SCENE);
        Game::Step(Runtime::Draw::Yes);
        result["first_frame_ms"] = MillisecondsSinceProcessStart();
        session.Idle(Seconds(settings, 2));
        Engine::Scenes::Load(GameScenes::MAIN_SCENE);
        session.UntilScene(GameScenes::MAIN_SCENE);
        session.Idle(Seconds(settings, 3));
        Game::StartStage(PLAIN_CHAPTER, PLAIN_STAGE, 0, session.draw);
        session.Idle(Seconds(settings, 5));
    }
    result["peak_rss_mib"] = PeakResidentMiB();
    return result;
}

/// The story level with the most cells, as chapter and stage.
std::pair<int, int> LargestLevel() {
    std::pair<int, int> largest{1, 1};
    std::size_t most = 0;
    for (const auto& name : Engine::Content::List("levels")) {
        int chapter = 0, stage = 0;
        char excess = 0;
        if (std::sscanf(name.c_str(), "%d-%d%c", &chapter, &stage, &excess) != 2) continue;
        std::size_t cells = 0;
        for (const auto& row : Engine::Content::Document("levels/" + name).At("rows").Items())
            cells += row.Text().size();
        if (cells > most) most = cells, largest = {chapter, stage};
    }
    return largest;
}

/// The work of loading the largest level from the menu: the frames of the load, less what the stage costs when
/// it merely runs, so that the authored waits of the cover and the start count for nothing.
Json Load(const Settings& settings) {
    const Session session(settings, true, false);
    session.UntilScene(GameScenes::ENTRY_SCENE);
    Engine::Scenes::Load(GameScenes::MAIN_SCENE);
    session.UntilScene(GameScenes::MAIN_SCENE);
    session.Idle(1);

    const auto [chapter, stage] = LargestLevel();
    const auto loading = Game::StartStage(chapter, stage, 0, session.draw);
    std::vector<double> running;
    for (int frame = 0; frame < FramesIn(2); ++frame) running.push_back(Game::Step(session.draw));
    const double usual = Percentile(running, 0.5);
    double work = 0;
    for (const double frame : loading) work += std::max(0.0, frame - usual);
    return {{"stage_load_ms", work * 1000}, {"stage_load_level", fmt::format("{}-{:02}", chapter, stage)}};
}

struct FightFrames {
    std::vector<double> seconds, allocations;
    int mostDrawCalls = 0;
};

/// The tower's boss floor with the hero in the computer's hands, through its waves and its boss.
FightFrames Fight(const Session& session, Runtime::Draw draw, double seconds) {
    Game::StartStage(0, 0, TOWER_FLOOR, draw);
    Game::HandHeroToComputer(draw);
    FightFrames frames;
    for (int frame = 0; frame < FramesIn(seconds) && !Game::StageIsDecided(); ++frame) {
        const auto before = Allocations::Count();
        frames.seconds.push_back(Game::Step(draw));
        frames.allocations.push_back(static_cast<double>(Allocations::Count() - before));
        if (draw == Runtime::Draw::Yes)
            frames.mostDrawCalls = std::max(frames.mostDrawCalls, Engine::GetSystem<Engine::Renderer>().DrawCalls());
    }
    (void)session;
    return frames;
}

Json Fights(const Settings& settings, bool software) {
    const Session session(settings, true, software);
    session.UntilScene(GameScenes::ENTRY_SCENE);
    if (software) {
        const auto drawn = Fight(session, Runtime::Draw::Yes, Seconds(settings, 40));
        return {{"software_frame_p99_ms", Percentile(drawn.seconds, 0.99) * 1000}};
    }
    const auto simulated = Fight(session, Runtime::Draw::No, Seconds(settings, 40));
    const auto drawn = Fight(session, Runtime::Draw::Yes, Seconds(settings, 40));
    return {
        {"sim_p99_ms", Percentile(simulated.seconds, 0.99) * 1000},
        {"frame_p99_ms", Percentile(drawn.seconds, 0.99) * 1000},
        {"draw_calls", drawn.mostDrawCalls},
        {"allocs_per_frame", Allocations::Counting() ? Json(Percentile(drawn.allocations, 0.5)) : Json()},
        {"fight_frames", drawn.seconds.size()},
    };
}

/// The mean cost of a drawn frame at the start of the plain stage, or of the same stage laid ten times end to end.
Json LongLevel(const Settings& settings, bool tiled) {
    std::filesystem::path extra;
    if (tiled) {
        extra = std::filesystem::path(settings.folder) / "content";
        WriteLongLevel(Engine::RuntimeOptions::ForThisProgram().contentFolders.front(),
                       fmt::format("{}-{:02}", PLAIN_CHAPTER, PLAIN_STAGE), LONG_TIMES, extra);
    }
    const Session session(settings, true, false, extra);
    session.UntilScene(GameScenes::ENTRY_SCENE);
    Game::StartStage(PLAIN_CHAPTER, PLAIN_STAGE, 0, session.draw);
    session.Idle(1);
    std::vector<double> frames;
    for (int frame = 0; frame < FramesIn(Seconds(settings, 6)); ++frame) frames.push_back(Game::Step(session.draw));
    return {{tiled ? "long_frame_ms" : "plain_frame_ms", Mean(frames) * 1000}};
}

/// Whether the heap stays flat over many loads of one stage: its live bytes after ten loads and after a hundred.
Json Reloads(const Settings& settings) {
    const Session session(settings, false, false);
    session.UntilScene(GameScenes::ENTRY_SCENE);
    const int loads = settings.quick ? 20 : 100;
    double afterTen = 0;
    for (int load = 1; load <= loads; ++load) {
        Game::StartStage(PLAIN_CHAPTER, PLAIN_STAGE, 0, session.draw);
        session.Idle(0.5);
        if (load == 10) afterTen = LiveHeapMiB();
    }
    return {{"heap_after_10_loads_mib", afterTen},
            {fmt::format("heap_after_{}_loads_mib", loads), LiveHeapMiB()},
            {"heap_growth_per_load_kib", (LiveHeapMiB() - afterTen) * 1024 / (loads - 10)}};
}

Json RunPhase(const Settings& settings) {
    if (settings.phase == "tour") return Tour(settings);
    if (settings.phase == "load") return Load(settings);
    if (settings.phase == "fight") return Fights(settings, false);
    if (settings.phase == "software") return Fights(settings, true);
    if (settings.phase == "plain") return LongLevel(settings, false);
    if (settings.phase == "long") return LongLevel(settings, true);
    if (settings.phase == "reloads") return Reloads(settings);
    throw std::runtime_error("no phase " + settings.phase);
}

/// Runs one phase in a fresh copy of this program and reads the object that it prints.
Json RunChild(const Settings& settings, const std::string& phase) {
    const std::string folder = settings.folder + "/" + phase;
    std::filesystem::create_directories(folder);
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        std::vector<std::string> words{"/proc/self/exe", "--phase", phase, "--folder", folder};
        if (settings.quick) words.emplace_back("--quick");
        std::vector<char*> argv;
        for (auto& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) text.append(buffer, got);
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        return {{"error", fmt::format("the {} measurement failed", phase)}};
    return Json::parse(text);
}

void Print(const Json& figures, bool json) {
    if (json) {
        std::cout << figures.dump() << '\n';
        return;
    }
    for (const auto& [key, value] : figures.items()) std::cout << fmt::format("{:24} {}\n", key, value.dump());
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    bool json = false;
    CLI::App commandLine("Measures Lanternfall in fixed scenes. Needs a display, such as Xvfb.", "lanternfall-bench");
    commandLine.add_flag("--json", json, "Prints one JSON object");
    commandLine.add_flag("--quick", settings.quick, "Shorter scenes, to see that it runs");
    commandLine.add_option("--phase", settings.phase)->group("");
    commandLine.add_option("--folder", settings.folder)->group("");
    CLI11_PARSE(commandLine, argc, argv);

    try {
        if (!settings.phase.empty()) {
            std::cout << RunPhase(settings).dump() << '\n';
            return EXIT_SUCCESS;
        }
        std::string folder = (std::filesystem::temp_directory_path() / "lanternfall-bench-XXXXXX").string();
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
        settings.folder = folder;

        Json figures = Json::object();
        std::vector<std::string> errors;
        for (const char* phase : {"tour", "load", "fight", "software", "plain", "long", "reloads"}) {
            Json part = RunChild(settings, phase);
            if (part.contains("error"))
                errors.push_back(part["error"]);
            else
                figures.update(part);
        }
        if (figures.contains("plain_frame_ms") && figures.contains("long_frame_ms"))
            figures["long_level_ratio"] =
                figures["long_frame_ms"].get<double>() / figures["plain_frame_ms"].get<double>();
        if (!errors.empty()) figures["errors"] = errors;
        std::filesystem::remove_all(folder);
        Print(figures, json);
        return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "lanternfall-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
