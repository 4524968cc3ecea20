#pragma once

namespace XLQ::Data {

/// The keeper of one save file and of the record in it.
class IObjectDataManager {
public:
    virtual ~IObjectDataManager() = default;

    /// Reads the file. A missing or unreadable one gives the record of a first start.
    virtual void LoadData() = 0;
    /// Rewrites the whole file, at once.
    virtual void SaveData() = 0;
    /// Deletes the file and holds the record of a first start, without saving it.
    virtual void DeleteData() = 0;
};

}  // namespace XLQ::Data
