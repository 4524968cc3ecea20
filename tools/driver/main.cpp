/*
 * Turns the command line into `ScriptOptions`, opens the script and makes the result of
 * `RunScript` the exit status. A script that did not hold and an exception both end in failure,
 * but only the exception is printed here, since `RunScript` reports its own lines.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Commands.h"
#include "Script.h"

namespace {

bool Run(const std::string& script, const Driver::ScriptOptions& options) {
    if (script == "-") return Driver::RunScript(std::cin, "stdin", options);
    std::ifstream file(script);
    // Opening a directory as a stream can succeed on some systems, hence the separate test.
    if (!file || std::filesystem::is_directory(script)) throw Driver::Failure("cannot read " + script);
    return Driver::RunScript(file, script, options);
}

}  // namespace

int main(int argc, char** argv) {
    Driver::ScriptOptions options;
    std::string script;

    CLI::App commandLine("Plays Lanternfall from a script, without a window.", "lanternfall-drive");
    // Applies only to options added after it, so it has to come first.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("script", script, "The script's file, or - for standard input")->required();
    commandLine.add_option("--data", options.dataFolder, "The data folder (default: a temporary one)");
    commandLine.add_option("--seed", options.seed, "Seeds the game and the monkey");
    commandLine.add_option("--clock", options.clock, "Where the wall clock starts");
    commandLine.add_option("--size", options.size, "The screen, in pixels");
    commandLine.add_option("--backend", options.backendUrl, "The backend's URL (default: that of the settings)");
    commandLine.footer(Driver::CommandHelp());
    // Returns from `main` by itself after `--help` or a wrong argument.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return Run(script, options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "lanternfall-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
