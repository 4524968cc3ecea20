/*
 * Sends messages to one coloured stderr logger and passes errors on to a single replaceable
 * observer. CurrentException feeds whatever is being handled into the same path.
 */
#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <exception>

namespace Engine::Log {
namespace {

std::function<void(std::string_view)> errorObserver;

spdlog::logger MakeLogger() {
    spdlog::logger logger("game", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger.set_pattern("%^%l%$: %v");
    return logger;
}

}  // namespace

void Write(Level level, std::string_view message) {
    static spdlog::logger logger = MakeLogger();
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    logger.log(LEVELS[static_cast<int>(level)], message);
    // Called after the message is logged. The observer must copy a text that it wants to keep,
    // since Error passes a view of a temporary string.
    if (level == Level::Error && errorObserver) errorObserver(message);
}

void ObserveErrors(std::function<void(std::string_view)> observer) {
    errorObserver = std::move(observer);
}

void CurrentException() {
    try {
        // Throws the exception in flight again to learn its type; outside a handler this would end
        // in std::terminate.
        throw;
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    } catch (...) {
        Write(Level::Error, "An exception of an unknown type was thrown");
    }
}

}  // namespace Engine::Log
