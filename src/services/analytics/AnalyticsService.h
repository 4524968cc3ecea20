#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/System.h"

namespace Services::Analytics {

/// What the start-up check found. Only `Available` lets events be logged.
enum class DependencyStatus { Available = 0, StorageUnavailable = 1 };

std::string_view NameOf(DependencyStatus status);

/// A named parameter of an event.
using Parameter = std::pair<std::string, std::int64_t>;

/// Our own analytics service. It keeps the events on the device, in the data folder: one JSON object a line in
/// "analytics.log", with the local time, the name and the parameters. When a line would take the file past its
/// cap, the file becomes "analytics.1.log" (replacing the one before) and a new one starts, so the two together
/// never hold more than twice the cap. Nothing leaves the device.
class AnalyticsService final : public Engine::System {
public:
    static constexpr std::string_view FILE_NAME = "analytics.log";
    static constexpr std::string_view OLDER_FILE_NAME = "analytics.1.log";
    static constexpr std::uintmax_t DEFAULT_CAP_BYTES = 256 * 1024;

    /// Checks that the events can be kept, and answers at the start of the next frame, on the main thread. Callers
    /// should still touch nothing in the answer that another thread could not, as with any outside service.
    void CheckDependencies(std::function<void(DependencyStatus)> onChecked);

    /// Appends one event. Throws `std::system_error` when the file cannot be written.
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});

    std::uintmax_t CapBytes() const { return capBytes; }
    /// At least the length of one line, however small the value.
    void SetCapBytes(std::uintmax_t bytes) { capBytes = bytes; }

private:
    void OnDeliver() override;

    std::vector<std::function<void(DependencyStatus)>> pendingChecks;
    std::uintmax_t capBytes = DEFAULT_CAP_BYTES;
};

}  // namespace Services::Analytics
