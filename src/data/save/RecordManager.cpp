#include "data/save/RecordManager.h"

#include "data/DataManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace XLQ::Data {
namespace {

using namespace Engine;

/// Renames a file that a fresh record is about to replace, since it may be all that is left of the player's progress.
void SetAside(std::string_view fileName) {
    constexpr int MAX_KEPT = 9;  // Beyond this the newest is replaced: the oldest is the likeliest to matter.
    std::string keptName = fmt::format("{}.unreadable", fileName);
    for (int number = 2; number <= MAX_KEPT && DataFolder::Exists(keptName); ++number)
        keptName = fmt::format("{}.unreadable{}", fileName, number);
    DataFolder::Rename(fileName, keptName);
}

void LogFailureOf(std::string_view action, std::string_view fileName, auto operation) {
    try {
        operation();
    } catch (const std::exception& failure) {
        Log::Error("Could not {} {}: {}", action, fileName, failure.what());
    }
}

}  // namespace

RecordManagerBase::RecordManagerBase(std::string_view fileName, std::string_view errorPrefix)
    : fileName(fileName), errorPrefix(errorPrefix) {}

void RecordManagerBase::LoadData() {
    if (ReadFile() != LoadResult::Loaded) {
        StartAfresh();
        SaveData();
    } else if (CompleteRecord()) {
        SaveData();
    }
}

void RecordManagerBase::SaveData() {
    LogFailureOf("save", fileName, [&] {
        if (mustSetAside && DataFolder::Exists(fileName)) SetAside(fileName);
        mustSetAside = false;
        DataManager::SaveData(Root(), fileName);
    });
}

void RecordManagerBase::DeleteData() {
    LogFailureOf("delete", fileName, [&] { DataManager::DeleteData(fileName); });
    StartAfresh();
}

RecordManagerBase::LoadResult RecordManagerBase::ReadFile() {
    BlankRecord();
    mustSetAside = false;
    try {
        if (DataManager::LoadData(Root(), fileName)) return LoadResult::Loaded;
        mustSetAside = DataFolder::Exists(fileName);  // It holds another class.
        return LoadResult::Missing;
    } catch (const std::exception& failure) {
        if (!errorPrefix.empty()) Log::Error("{}{}", errorPrefix, failure.what());
        BlankRecord();
        mustSetAside = true;
        return LoadResult::Unreadable;
    }
}

void RecordManagerBase::StartAfresh() {
    BlankRecord();
    InitFreshRecord();
    CompleteRecord();
}

}  // namespace XLQ::Data
