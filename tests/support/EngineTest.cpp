/*
 * Gives each test a private temporary folder, a runtime that reads and writes there, and a log
 * observer that gathers errors. A test advances time in fixed frames and claims the errors it
 * expects, and whatever is left at the end fails it.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "lanternfall-test-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable string, which then holds the real
    // path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

}  // namespace

EngineTest::EngineTest(Engine::ComponentTypes types) : folder(MakeTemporaryFolder()) {
    using namespace std::chrono;
    // The observer is set before the runtime exists, so errors during start-up are caught too.
    Engine::Log::ObserveErrors([this](std::string_view message) { errors.emplace_back(message); });

    auto options = Engine::RuntimeOptions::ForThisProgram();
    // The test's folder goes first, which lets its files hide the game's own.
    options.contentFolders.insert(options.contentFolders.begin(), folder / "content");
    options.dataFolder = folder / "data";
    options.componentTypes = std::move(types);
    options.clock = local_days(2026y / January / 5) + 9h;
    runtime.emplace(std::move(options));
}

EngineTest::~EngineTest() {
    // The runtime has to end first: its shutdown may still log errors, and the observer writes
    // them to this object.
    runtime.reset();
    Engine::Log::ObserveErrors({});
    for (const auto& error : errors) ADD_FAILURE() << "Unexpected error: " << error;
    std::filesystem::remove_all(folder);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(FRAME);
}

void EngineTest::RunFor(float seconds) {
    // Rounds to whole frames: 0.12 s is 6.6 frames and runs 7.
    Step(static_cast<int>(std::lround(seconds / FRAME)));
}

void EngineTest::Restart() {
    // The options are copied because emplace destroys the old runtime before it builds the new
    // one.
    auto options = runtime->Options();
    options.clock = Engine::Clock::Now();
    runtime.emplace(std::move(options));
}

void EngineTest::WriteContent(std::string_view path, std::string_view yaml) {
    const auto file = folder / "content" / (std::string(path) + ".yaml");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << yaml;
}

Engine::Ref<Engine::SceneObject> EngineTest::Spawn(std::string_view yaml) {
    const std::string name = "Spawned" + std::to_string(++spawned);
    WriteContent("templates/" + name, yaml);
    return Engine::Template::Load(name).Instantiate();
}

void EngineTest::ExpectError(std::string_view text) {
    const auto found = std::ranges::find_if(errors, [&](auto& error) { return error.find(text) != error.npos; });
    if (found == errors.end())
        ADD_FAILURE() << "No error was logged with: " << text;
    else
        errors.erase(found);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}
