/*
 * Carries a record to and from the bytes of a file. Both directions call the record's one
 * Serialize method, and the Members object decides whether it writes or reads.
 */
#include "data/DataManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/serial/Stream.h"

namespace XLQ::Data {

using namespace Engine;

void DataManager::SaveData(DataObject& obj, std::string_view fileName) {
    Serial::Value root{Serial::Type{.name = obj.SerialName()}};
    auto members = Serial::Members::WritingTo(root);
    obj.Serialize(members);
    DataFolder::Write(fileName, Serial::WriteStream(root));
}

bool DataManager::LoadData(DataObject& obj, std::string_view fileName) {
    const std::optional<std::string> bytes = DataFolder::Read(fileName);
    if (!bytes) return false;
    const Serial::Value root = Serial::ReadStream(*bytes);
    // Tested before Serialize, so a file of another class leaves obj untouched. Renaming a
    // SerialName makes existing files count as absent.
    if (root.type.name != obj.SerialName()) return false;
    auto members = Serial::Members::ReadingFrom(root);
    obj.Serialize(members);
    return true;
}

void DataManager::DeleteData(std::string_view fileName) {
    DataFolder::Delete(fileName);
}

}  // namespace XLQ::Data
