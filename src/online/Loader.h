#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/entry/SceneSingleton.h"

class ServerUser;

/// Backs the save files up to the backend and restores them. A backup uploads each file, collects the new upload
/// ids from the backend's messages and stores the new list with the account before it lets go of the old uploads;
/// only then does it report its end. A restore fetches and checks every file before it replaces any, so a restore
/// that fails leaves the device's saves as they were. A transfer that fails, or that stalls for `TIME_LIMIT`
/// seconds, tells its failure listeners and ends; its progress listeners never hear of a later one.
class Loader final : public SceneSingleton<Loader> {
public:
    using ProgressUpdate = std::function<void(int current, int max)>;
    using FailureUpdate = std::function<void(const std::string& reason)>;

    static constexpr float TIME_LIMIT = 30;
    static constexpr float UPLOAD_DELAY = 0.3f;
    /// The largest save file that is sent or taken back.
    static constexpr std::size_t MAX_FILE_BYTES = 4 * 1024 * 1024;

    /// The listeners of the transfer that starts next (or runs).
    std::vector<ProgressUpdate> OnProgressUpdate;
    std::vector<FailureUpdate> OnTransferFailed;

    int cProgress = 0;
    int maxProgress = 0;
    int lossData = 0;
    /// The signed-in user's cloud data index, changed in place once a backup is stored.
    std::map<std::string, std::string>* listFileId = nullptr;

    void OnSaveData(std::shared_ptr<ServerUser> user);
    void OnLoadData(std::shared_ptr<ServerUser> user);
    bool IsRunning() const { return running != Transfer::None; }

    void UploadFile(int index);
    void UploadTask(const std::string& url, int index);
    void GetUploadMessage(const nlohmann::json& message);
    void EndUpload();
    void DownloadData(int index);
    void DownloadData(const std::string& downloadUrl, const std::string& file);
    void EndDownload();

private:
    enum class Transfer { None, Backup, Restore };

    void OnCreated() override;
    /// Sets the counters for a new transfer; false when one is running.
    bool Begin(Transfer kind, std::shared_ptr<ServerUser> user);
    void Report();
    void Fail(const std::string& reason);
    void Finish();
    /// Runs `call` only while the transfer that was running when it was made still is.
    std::function<void()> InThisTransfer(std::function<void()> call);
    void CheckUploadsDone();
    /// Counts `file` as stored under `uploadId` once both its upload's answer and a completion message name that id.
    void Confirm(const std::string& file, const std::string& uploadId);

    Transfer running = Transfer::None;
    int generation = 0;
    std::shared_ptr<ServerUser> user;
    std::set<std::string> awaited;              ///< Files whose upload is under way and not yet confirmed.
    std::map<std::string, std::string> newIds;  ///< File -> upload id of this backup.
    /// File -> the id its upload's answer named. A completion message counts only for that id: one left over from
    /// a backup that was cut off names an older upload of the same file.
    std::map<std::string, std::string> answered;
    std::map<std::string, std::set<std::string>> heard;  ///< File -> ids of completion messages not yet answered.
    std::map<std::string, std::string> fetched;          ///< File -> bytes of this restore.
};
