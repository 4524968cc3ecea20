/*
 * Moves the save files of the XLQServer table to and from the backend, one transfer at a time. A
 * backup runs from UploadFile through UploadTask to Confirm, which needs the upload's answer and
 * the backend's message in either order, and ends in EndUpload. A restore collects checked bytes
 * in fetched and ends in EndDownload. Both share the counters: cProgress counts files done,
 * lossData files left out, and the transfer is complete when their sum reaches maxProgress. Begin
 * resets this state and Finish clears it, on success and on failure alike.
 */
#include "online/Loader.h"

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/serial/Stream.h"
#include "online/BackendAccess.h"
#include "online/ServerUser.h"
#include "online/XLQServer.h"

using namespace Engine;
using nlohmann::json;
using Services::Backend::HttpResult;
using Services::Backend::Reply;

namespace {

constexpr std::string_view TIMEOUT_CALL = "TransferTimeout";
constexpr std::string_view RESTORE_SUFFIX = ".restoring";

/// The order of the cloud keys in the stored id list.
const char* const SAVE_ORDER[] = {"setting", "player", "user", "character", "weapon", "skin",
                                  "quest",   "reward", "shop", "story",     "tower"};

// Pairs of cloud key and file name. A transfer's index is a position in this table, so its order
// must not change while one runs.
const auto& Table() {
    return XLQServer::KeyFileTable();
}

bool IsSaveFile(const std::string& file) {
    for (const auto& [key, name] : Table())
        if (name == file) return true;
    return false;
}

/// Whether the bytes hold a whole save record.
bool IsReadableSave(const std::string& bytes) {
    // The size is tested first, so that an empty or oversized body is refused without being
    // parsed; exactly 4194304 bytes still passes.
    if (bytes.empty() || bytes.size() > Loader::MAX_FILE_BYTES) return false;
    try {
        Serial::ReadStream(bytes);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void Loader::OnCreated() {
    Owner().KeepAcrossScenes();
    Ref<Loader> self(this);
    Online::Backend().AddMessageListener([self](const json& message) {
        if (self) self->GetUploadMessage(message);
    });
}

// Ties the call to the generation that is current when the wrapper is made, not when it runs. A
// delayed call wrapped in transfer 3 does nothing after that transfer has ended, nor while
// transfer 4 runs, because both the running flag and the number are tested.
std::function<void()> Loader::InThisTransfer(std::function<void()> call) {
    Ref<Loader> self(this);
    return [self, id = generation, call = std::move(call)] {
        if (self && self->running != Transfer::None && self->generation == id) call();
    };
}

bool Loader::Begin(Transfer kind, std::shared_ptr<ServerUser> newUser) {
    if (running != Transfer::None) {
        Log::Warning("A cloud transfer is running already");
        auto failures = std::move(OnTransferFailed);
        OnTransferFailed.clear();
        OnProgressUpdate.clear();
        for (auto& failed : failures) failed("Another transfer is running");
        return false;
    }
    running = kind;
    // The number is raised before the time limit below is wrapped, so the timer belongs to this
    // transfer.
    ++generation;
    user = std::move(newUser);
    // Points into the user, which the member keeps alive; the user must be assigned first, or the
    // pointer would name the previous account's index.
    listFileId = &user->dataIDs;
    cProgress = 0;
    maxProgress = int(Table().size());
    lossData = 0;
    awaited.clear();
    newIds.clear();
    answered.clear();
    heard.clear();
    fetched.clear();
    CancelCalls(TIMEOUT_CALL);
    CallLater(TIMEOUT_CALL, TIME_LIMIT, InThisTransfer([this] { Fail("The transfer took too long"); }));
    return true;
}

void Loader::Report() {
    for (const auto& listener : std::vector(OnProgressUpdate)) listener(cProgress, maxProgress - lossData);
}

// Zeroes the counters and drops the listeners, so callers that still need either must take them
// out first. maxProgress, user and listFileId keep their values until the next Begin.
void Loader::Finish() {
    CancelCalls(TIMEOUT_CALL);
    running = Transfer::None;
    cProgress = lossData = 0;
    OnProgressUpdate.clear();
    OnTransferFailed.clear();
    awaited.clear();
    newIds.clear();
    answered.clear();
    heard.clear();
    fetched.clear();
}

void Loader::Fail(const std::string& reason) {
    Log::Warning("Cloud {} failed: {}", running == Transfer::Backup ? "backup" : "restore", reason);
    // The listeners are moved out before Finish clears them and called after it, so one of them
    // may start a new transfer at once.
    auto failures = std::move(OnTransferFailed);
    Finish();
    for (auto& failed : failures) failed(reason);
}

// Backup.

void Loader::OnSaveData(std::shared_ptr<ServerUser> signedIn) {
    if (!Begin(Transfer::Backup, std::move(signedIn))) return;
    UploadFile(0);
}

// Asks for one address at a time: the reply for index 0 leads to the request for index 1, and so
// on to maxProgress - 1. The uploads themselves start after a delay and may overlap with later
// requests.
void Loader::UploadFile(int index) {
    Online::Backend().GetUploadUrl([this, index](const Reply& reply) {
        InThisTransfer([this, index, reply] {
            if (reply.HasErrors()) return Fail("No upload address: " + reply.errors.value("message", ""));
            UploadTask(reply.data.value("url", ""), index);
            if (running == Transfer::Backup && index + 1 < maxProgress) UploadFile(index + 1);
        })();
    });
}

void Loader::UploadTask(const std::string& url, int index) {
    // Read at the end of this frame, after whatever the frame itself saves, and send a moment later.
    CallLater("Upload", UPLOAD_DELAY, InThisTransfer([this, url, index] {
                  const std::string& file = Table()[index].second;
                  std::optional<std::string> bytes;
                  try {
                      bytes = DataFolder::Read(file);
                  } catch (const std::exception& error) {
                      return Fail(file + " could not be read: " + error.what());
                  }
                  if (!bytes || bytes->empty()) {
                      // A missing or empty file counts as left out, which lowers the target: with
                      // 11 files and 2 of them absent, 9 uploads complete the backup. It may be
                      // the last file outstanding, so the end is checked here too.
                      lossData += 1;
                      return CheckUploadsDone();
                  }
                  if (bytes->size() > MAX_FILE_BYTES) return Fail(file + " is too large to back up");
                  // Marked before the post, because GetUploadMessage ignores files that are not
                  // awaited and the message may come before the answer.
                  awaited.insert(file);
                  std::vector<Services::Backend::FormPart> form{
                      {"somefield", "somedata", "", ""},
                      {"file", std::move(*bytes), file, "binary"},
                  };
                  Online::Backend().PostForm(url, std::move(form), [this, file](const HttpResult& result) {
                      InThisTransfer([this, file, result] {
                          if (result.ok) {
                              Log::Info("{}", result.body);
                              const auto answer = json::parse(result.body, nullptr, false);
                              const auto data = answer.is_object() ? answer.find("data") : answer.end();
                              const std::string id = data != answer.end() && data->is_object()
                                                         ? data->value("uploadId", "")
                                                         : std::string();
                              if (id.empty()) return Fail("The upload of " + file + " was not confirmed");
                              // Stored before heard is looked up: if the message came first, its
                              // id is waiting there and this answer confirms the file; otherwise
                              // the message will.
                              answered[file] = id;
                              if (heard[file].contains(id)) Confirm(file, id);
                          } else {
                              Log::Info("{}", result.error);
                              Fail("The upload of " + file + " failed: " + result.error);
                          }
                      })();
                  });
              }));
}

void Loader::GetUploadMessage(const json& message) {
    const json* upload = nullptr;
    if (message.is_object() && message.contains("data") && message["data"].is_object() &&
        message["data"].contains("uploadData") && message["data"]["uploadData"].is_object())
        upload = &message["data"]["uploadData"];
    if (!upload) return;
    const std::string file = upload->value("origFileName", "");
    const std::string uploadId = upload->value("uploadId", "");
    Log::Info("{} - {}", file, uploadId);
    // Only files of this backup that are still awaited count, and only save files of the table at all.
    if (running != Transfer::Backup || !IsSaveFile(file) || uploadId.empty() || !awaited.contains(file)) return;
    // Without an answer yet, the entry is an empty string and cannot equal the id. Message b2 then
    // waits in heard until the answer names b2; a leftover a1 waits there too but is not matched.
    if (answered[file] != uploadId) {
        heard[file].insert(uploadId);
        return;
    }
    Confirm(file, uploadId);
}

// Taking the file out of awaited gives a repeated confirmation no effect, so cProgress rises once
// per file. The step that reaches the target is not reported here; EndUpload reports it after the
// list is stored.
void Loader::Confirm(const std::string& file, const std::string& uploadId) {
    if (!awaited.contains(file)) return;
    awaited.erase(file);
    newIds[file] = uploadId;
    cProgress += 1;
    if (cProgress < maxProgress - lossData) Report();
    CheckUploadsDone();
}

void Loader::CheckUploadsDone() {
    if (running != Transfer::Backup) return;
    // With 11 files, 8 confirmed and 2 left out make 10 and the backup goes on; the ninth
    // confirmation makes 11 and ends it.
    if (cProgress + lossData < maxProgress) return;
    if (cProgress == 0) {
        // Nothing was there to back up: the transfer ends without a word, as it has nothing to report.
        Finish();
        return;
    }
    EndUpload();
}

void Loader::EndUpload() {
    // The list that the account will hold: the new uploads, and the old ones of files that were not sent.
    auto stored = *listFileId;
    for (const auto& [file, id] : newIds) stored[file] = id;
    Log::Info("EndUpload - List size: {}", stored.size());
    std::vector<Services::Backend::Attribute> attributes{{"version", std::int64_t(0)}};
    for (const char* key : SAVE_ORDER) {
        const auto found = stored.find(XLQServer::FileOfKey(key));
        attributes.push_back({key, found == stored.end() ? std::string() : found->second});
    }
    Online::Backend().LogEvent("xlq_evt_save_data", std::move(attributes), [this, stored](const Reply& reply) {
        InThisTransfer([this, stored, reply] {
            if (reply.HasErrors()) {
                Log::Info("Error save list upload id to database");
                return Fail("The list of uploads was not stored: " + reply.errors.value("message", ""));
            }
            Log::Info("Success save list upload id to database");
            // The account now names the new uploads: only now may the ones they replace go.
            for (const auto& [file, id] : newIds) {
                // Must run before the user's index is overwritten below, since the old ids are
                // read from it. A file with no earlier upload, or with the same id, has nothing to
                // delete.
                const auto old = listFileId->find(file);
                if (old != listFileId->end() && !old->second.empty() && old->second != id) {
                    const std::string oldId = old->second;
                    Online::Backend().LogEvent("delete_upload_id", {{"file_id", oldId}}, [oldId](const Reply& answer) {
                        if (answer.HasErrors())
                            Log::Info("Error delete file id : {}", oldId);
                        else
                            Log::Info("Success delete file id : {}", oldId);
                    });
                }
            }
            *listFileId = stored;
            const int done = cProgress;
            const int target = maxProgress - lossData;
            auto listeners = std::move(OnProgressUpdate);
            Finish();
            for (const auto& listener : listeners) listener(done, target);
        })();
    });
}

// Restore.

void Loader::OnLoadData(std::shared_ptr<ServerUser> signedIn) {
    if (!Begin(Transfer::Restore, std::move(signedIn))) return;
    // Files without a cloud copy are counted out at once, so that every report names the real target.
    for (const auto& [key, file] : Table())
        if (const auto found = listFileId->find(file); found == listFileId->end() || found->second.empty())
            lossData += 1;
    if (lossData >= maxProgress) return Finish();  // nothing to fetch, and nothing to report
    DownloadData(0);
}

// Finds the next file with a cloud copy from index on, asks for its address and returns; the reply
// carries on at index + 1. With ids at 0 and 3 only, the second request skips 1 and 2.
void Loader::DownloadData(int index) {
    for (; index < maxProgress; ++index) {
        const std::string& file = Table()[index].second;
        const auto found = listFileId->find(file);
        const std::string uploadId = found == listFileId->end() ? "" : found->second;
        if (uploadId.empty()) continue;
        Online::Backend().GetUploadedFile(uploadId, [this, index, file](const Reply& reply) {
            InThisTransfer([this, index, file, reply] {
                if (reply.HasErrors()) return Fail("No address for " + file + ": " + reply.errors.value("message", ""));
                DownloadData(reply.data.value("url", ""), file);
                if (running == Transfer::Restore && index + 1 < maxProgress) DownloadData(index + 1);
            })();
        });
        return;
    }
}

// Keeps the bytes in memory only, so one failed or unreadable download ends the restore before the
// disk is touched. The file that reaches the target triggers EndDownload instead of a report.
void Loader::DownloadData(const std::string& downloadUrl, const std::string& file) {
    Online::Backend().Get(downloadUrl, [this, file](const HttpResult& result) {
        InThisTransfer([this, file, result] {
            if (!result.ok) return Fail("The download of " + file + " failed: " + result.error);
            if (!IsReadableSave(result.body)) return Fail("The cloud copy of " + file + " is not a readable save");
            fetched[file] = result.body;
            cProgress += 1;
            if (cProgress < maxProgress - lossData)
                Report();
            else
                EndDownload();
        })();
    });
}

void Loader::EndDownload() {
    // Every file is here and readable: write them all aside, then put them in place.
    std::vector<std::string> written;
    try {
        for (const auto& [file, bytes] : fetched) {
            DataFolder::Write(file + std::string(RESTORE_SUFFIX), bytes);
            written.push_back(file);
        }
    } catch (const std::exception& error) {
        for (const auto& file : written) DataFolder::Delete(file + std::string(RESTORE_SUFFIX));
        return Fail(std::string("The restored files could not be written: ") + error.what());
    }
    // Reached only when every copy was written; this is the first step that replaces saves.
    for (const auto& file : written) DataFolder::Rename(file + std::string(RESTORE_SUFFIX), file);
    Log::Info("Download user data success");
    const int done = cProgress;
    const int target = maxProgress - lossData;
    auto listeners = std::move(OnProgressUpdate);
    Finish();
    for (const auto& listener : listeners) listener(done, target);
}
