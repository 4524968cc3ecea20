#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

/// The log, on standard error.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Something is wrong with the game itself. Tests and the driver fail on an error that they did not expect.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Also hands every error to `observer`, in place of the previous one. An empty observer ends that.
void ObserveErrors(std::function<void(std::string_view)> observer);

/// Logs the exception that is being handled.
void CurrentException();

/// Runs a callback; what it throws is logged and goes no further. Returns whether it ran to its end.
template <class Callback>
bool Guard(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        CurrentException();
        return false;
    }
}

}  // namespace Engine::Log
