/*
 * Keeps the preferences as a map in memory, read from a JSON file when the store is constructed,
 * and rewrites the whole file on a change. Set and Delete edit a copy and hand it to Replace,
 * which puts it in place of the old values.
 */
#include "engine/platform/Preferences.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/scene/System.h"

namespace Engine::Preferences {
namespace {

constexpr std::string_view FILE_NAME = "preferences.json";
constexpr std::string_view DAMAGED_FILE_NAME = "preferences.json.damaged";

using Values = std::map<std::string, std::string, std::less<>>;

Values ReadFile() {
    const auto text = DataFolder::Read(FILE_NAME);
    if (!text) return {};
    try {
        // A value that is not a string, such as the 3 in {"volume": 3}, throws here too, and the
        // whole file then counts as damaged.
        return nlohmann::json::parse(*text).get<Values>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("The preferences cannot be read; they are set aside as {}", DAMAGED_FILE_NAME);
        DataFolder::Rename(FILE_NAME, DAMAGED_FILE_NAME);
        return {};
    }
}

struct Store final : System {
    Values values = ReadFile();
};

const Values& Current() {
    return GetSystem<Store>().values;
}

void Replace(Values values) {
    // Must come before the assignment: if the write throws, or dump does on invalid UTF-8, the old
    // values stay in memory.
    DataFolder::Write(FILE_NAME, nlohmann::json(values).dump(2) + '\n');
    GetSystem<Store>().values = std::move(values);
}

}  // namespace

bool Has(std::string_view key) {
    return Current().contains(key);
}

std::string Get(std::string_view key) {
    const auto found = Current().find(key);
    return found == Current().end() ? "" : found->second;
}

void Set(std::string_view key, std::string_view value) {
    Values values = Current();
    values[std::string(key)] = value;
    Replace(std::move(values));
}

void Delete(std::string_view key) {
    Values values = Current();
    // Deleting a key that is not there leaves the file untouched.
    if (values.erase(std::string(key)) > 0) Replace(std::move(values));
}

}  // namespace Engine::Preferences
