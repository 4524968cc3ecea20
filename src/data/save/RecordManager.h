#pragma once

#include <string_view>

#include "data/save/DataObject.h"
#include "data/save/IObjectDataManager.h"

namespace XLQ::Data {

/// Loading, repair, saving and deletion, as every record manager does them. Derive from RecordManager.
///
/// A failed write or deletion is logged rather than thrown, so that a purchase never stops between taking the price
/// and giving the goods. The change stays in memory and reaches the file with the next save that works.
class RecordManagerBase : public IObjectDataManager {
public:
    RecordManagerBase(const RecordManagerBase&) = delete;
    RecordManagerBase& operator=(const RecordManagerBase&) = delete;

    void LoadData() override;
    void SaveData() final;
    void DeleteData() final;

protected:
    enum class LoadResult { Loaded, Missing, Unreadable };

    /// Both texts must be constants. `errorPrefix` starts the line that reports an unreadable file; with an empty
    /// one, no such line is written.
    RecordManagerBase(std::string_view fileName, std::string_view errorPrefix);

    /// Gives a new record what a first start has. Runs when there is no usable file and after a sign-out.
    /// Must not save.
    virtual void InitFreshRecord() {}

    /// Brings a record up to date with the catalogues; runs on loaded and on fresh records. Must not save: it
    /// returns whether the record should be saved.
    virtual bool CompleteRecord() { return false; }

    /// Reads the file into the record. Otherwise the record is left blank, and the next save first renames
    /// any file that is there to "<name>.unreadable".
    LoadResult ReadFile();

    /// Replaces the record by that of a first start.
    void StartAfresh();

private:
    virtual DataObject& Root() = 0;
    virtual void BlankRecord() = 0;

    std::string_view fileName;
    std::string_view errorPrefix;
    bool mustSetAside = false;  ///< The file is not this record's, and must not be overwritten.
};

/// The manager of a file whose root record is a `Record`.
template <class Record>
class RecordManager : public RecordManagerBase {
protected:
    using RecordManagerBase::RecordManagerBase;

    Record record;

private:
    DataObject& Root() final { return record; }
    void BlankRecord() final { record = Record(); }
};

}  // namespace XLQ::Data
