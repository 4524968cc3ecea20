#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <string_view>

/// Runs the built programs from a shell, in a folder of the test's own.
class ProgramTest : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string output, errors;
    };

    ProgramTest();
    ~ProgramTest() override;

    /// The programs are on the command's path, and no display is set.
    Outcome Run(std::string_view command) const;
    void WriteFile(std::string_view name, std::string_view text) const;

    std::filesystem::path folder;

private:
    std::string ReadFile(std::string_view name) const;
};
