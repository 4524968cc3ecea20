/*
 * Reads the command line and runs one game session, from options through runtime and window to the
 * main loop. A std::exception that leaves the session becomes a message on stderr and a failure
 * exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/Startup.h"
#include "engine/platform/Device.h"
#include "engine/platform/MainLoop.h"
#include "engine/render/Renderer.h"

namespace {

void Play(const std::string& dataFolder) {
    using namespace Engine;
    auto options = App::GameOptions(dataFolder.empty() ? Device::UserDataFolder("lanternfall")
                                                       : std::filesystem::path(dataFolder));
    // Drawn anew for each run, and set here because the options are moved into the runtime next.
    options.seed = std::random_device()();

    Runtime runtime(std::move(options));
    GetSystem<Renderer>().OpenWindow({.title = "Lanternfall"});
    App::StartGame();
    RunMainLoop(runtime);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Lanternfall, a 2D action game.", "lanternfall");
    std::string dataFolder;
    commandLine
        .add_option("--data", dataFolder,
                    "Folder for saves and settings.yaml (default: lanternfall in $XDG_DATA_HOME or ~/.local/share)")
        ->type_name("DIR");
    commandLine.set_version_flag("--version", "Lanternfall " + Engine::Device::AppVersion());
    // Returns from main at once for --help, --version or a bad argument, so no runtime or window
    // is created then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(dataFolder);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "lanternfall: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
