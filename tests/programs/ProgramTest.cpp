/*
 * Gives each test a temporary folder that is made before it and removed with all its contents
 * after it. Run sends a command's two streams to files there and reads them back.
 */
#include "ProgramTest.h"

#include <fmt/core.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

ProgramTest::ProgramTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "lanternfall-test-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    folder = pattern;
}

ProgramTest::~ProgramTest() {
    std::filesystem::remove_all(folder);
}

ProgramTest::Outcome ProgramTest::Run(std::string_view command) const {
    const auto programs = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
    // The inner parentheses make the redirection cover a command of several parts, such as one
    // joined with &&.
    const std::string line =
        fmt::format("cd '{}' && PATH='{}':$PATH && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && ({}) >out 2>err",
                    folder.string(), programs.string(), command);
    const int status = std::system(line.c_str());
    // A shell ended by a signal has no exit status and gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile("out"), ReadFile("err")};
}

void ProgramTest::WriteFile(std::string_view name, std::string_view text) const {
    std::ofstream(folder / name) << text;
}

std::string ProgramTest::ReadFile(std::string_view name) const {
    std::ifstream file(folder / name);
    return {std::istreambuf_iterator<char>(file), {}};
}
