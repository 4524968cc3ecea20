/*
 * Appends game events as JSON lines to a file in the data folder and reports whether that file can
 * be opened. Checks queue up until OnDeliver answers them together, while LogEvent writes at once
 * on the calling thread.
 */
#include "services/analytics/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

using namespace Engine;

namespace Services::Analytics {

namespace {

std::string LocalTimeText() {
    using namespace std::chrono;
    // Cut to whole seconds first, so that taking away the start of the day leaves a plain hour,
    // minute and second.
    const auto now = floor<seconds>(Clock::Now());
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss time(now - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

/// Whether the events file can be opened for appending, its folder made if need be.
bool CanKeepEvents() {
    std::error_code error;
    const auto path = DataFolder::PathOf(AnalyticsService::FILE_NAME);
    std::filesystem::create_directories(path.parent_path(), error);
    // Append mode makes a missing file and leaves the contents of an existing one alone.
    return !error && std::ofstream(path, std::ios::app).good();
}

}  // namespace

std::string_view NameOf(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::StorageUnavailable:
            return "StorageUnavailable";
    }
    return "Unknown";
}

void AnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> onChecked) {
    pendingChecks.push_back(std::move(onChecked));
}

void AnalyticsService::OnDeliver() {
    if (pendingChecks.empty()) return;
    const auto status = CanKeepEvents() ? DependencyStatus::Available : DependencyStatus::StorageUnavailable;
    // The list is emptied before the answers run, so a callback that asks for another check queues
    // it for the next delivery instead of changing the list being walked.
    for (const auto& answer : std::exchange(pendingChecks, {}))
        if (answer) Log::Guard([&] { answer(status); });
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // The ordered kind of JSON keeps insertion order, so each line starts with its time.
    nlohmann::ordered_json line = {{"time", LocalTimeText()}, {"event", name}};
    if (!parameters.empty()) {
        auto& named = line["parameters"] = nlohmann::ordered_json::object();
        for (const auto& [key, value] : parameters) named[key] = value;
    }
    const std::string text = line.dump() + '\n';

    const auto path = DataFolder::PathOf(FILE_NAME);
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const auto size = std::filesystem::exists(path) ? std::filesystem::file_size(path) : 0;
    // With a cap of 262144, a file of 262100 bytes and a line of 60 make 262160, so the file is
    // moved aside first. An empty file is never moved, so a line longer than the cap is still
    // written.
    if (size > 0 && size + text.size() > capBytes) DataFolder::Rename(FILE_NAME, OLDER_FILE_NAME);

    std::ofstream file(path, std::ios::app | std::ios::binary);
    file << text;
    // Pushes the text out now, so that a failed write shows in the test below and not unseen in
    // the destructor.
    file.flush();
    if (!file) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

}  // namespace Services::Analytics
