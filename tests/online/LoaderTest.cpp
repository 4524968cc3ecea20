/*
 * Drives backup and restore of the save files through XLQServer and Loader against a scripted fake
 * backend. A backup posts each file that exists, waits for a completion message with the new id of
 * each, stores the list of ids, and only then drops old uploads and reports the end. A restore
 * asks for the address of each stored copy, downloads them all, and replaces the local files only
 * when every one is good. The tests script replies by request name, step frames so that the loader
 * can use them, and then compare progress, failures, sent requests and files on disk.
 */
#include "online/Loader.h"

#include <gmock/gmock.h>

#include "engine/platform/DataFolder.h"
#include "engine/serial/Stream.h"
#include "engine/serial/Value.h"
#include "online/ServerUser.h"
#include "online/XLQServer.h"
#include "support/EngineTest.h"
#include "support/FakeBackendService.h"

using namespace Engine;
using nlohmann::json;
using testing::ElementsAre;
using Progress = std::pair<int, int>;

namespace {

/// A small record, as the save store would write it.
std::string SaveBytes(std::string_view word) {
    // A restore turns away a body that is not a save stream, so test contents have to be really
    // serialized; the word tells one file's content from another's.
    Serial::Value root{.type = {Serial::Kind::Object, "XLQ.Data.Note"}};
    root.Add("word", Serial::Value{.type = {Serial::Kind::String, "System.String", true}, .text = word});
    return Serial::WriteStream(root);
}

// The push message that confirms an upload: it names the file and carries the id of the stored
// copy. The loader needs both, since a right name with a foreign id does not count.
json UploadMessage(const std::string& file, const std::string& id) {
    return {{"type", "UploadComplete"}, {"data", {{"uploadData", {{"origFileName", file}, {"uploadId", id}}}}}};
}

class LoaderTest : public EngineTest {
protected:
    // The fake is installed before the body first asks for the server, so that the server's
    // requests end up in it.
    LoaderTest() : fake(FakeBackendService::Install()) {
        server = &XLQServer::Instance();
        Step();
        // A scripted reply is a pair of data and errors; null errors make it a success.
        fake.Script("authenticate", {{{"userId", "u1"}, {"displayName", "Mira"}}, json()});
        fake.Script("getRankInfo", {{{"rank", {{"rank", 0}, {"max", 0}}}}, json()});
        server->RequestLogin("sa1", "tok", {});
        Step(3);
        user = server->MyUser();
        // Forgets the requests of the login, so that the counts in the tests start at zero.
        fake.sent.clear();
    }

    Loader& loader() { return Loader::Instance(); }

    // Each file holds its own key as its word, which lets a test see whether a file was changed.
    // The names to skip are file names, not keys.
    void WriteSaves(const std::vector<std::string>& skip = {}) {
        for (const auto& [key, file] : XLQServer::KeyFileTable())
            if (std::ranges::find(skip, file) == skip.end()) DataFolder::Write(file, SaveBytes(key));
    }

    void StartBackup() {
        // Added anew for each transfer, because the listeners do not outlast the one they were
        // added for: the test that starts three failing restores expects one failure from each,
        // not one, two and three.
        loader().OnTransferFailed.push_back([this](const std::string& reason) { failures.push_back(reason); });
        server->RequestSaveBinData([this](int current, int max) { progress.emplace_back(current, max); });
    }
    void StartRestore() {
        loader().OnTransferFailed.push_back([this](const std::string& reason) { failures.push_back(reason); });
        server->RequestLoadBinData([this](int current, int max) { progress.emplace_back(current, max); });
    }

    /// Runs the backup until every file is posted, then confirms each with a new id "new-<key>".
    void UploadAll() {
        RunFor(1);
        for (const auto& post : fake.SentWith("post")) {
            // The second form part is the file itself; the first is a plain field.
            const std::string file = post.form.at(1).fileName;
            fake.Push(UploadMessage(file, "new-" + file));
        }
        Step(2);
    }

    FakeBackendService& fake;
    XLQServer* server = nullptr;
    std::shared_ptr<ServerUser> user;
    std::vector<Progress> progress;
    std::vector<std::string> failures;
};

TEST_F(LoaderTest, ABackupSkipsMissingFilesAndEndsOnlyOnceTheNewListIsStored) {
    WriteSaves({"TowerData.binary"});
    // Only the story file has an earlier upload, so exactly one old id is there to be deleted.
    user->dataIDs = {{"StoryData.binary", "old-story"}, {"version", "0"}};
    StartBackup();
    fake.Script("xlq_evt_save_data", {json::object(), json()});
    UploadAll();

    ASSERT_EQ(fake.CountOf("post"), 10u);
    EXPECT_EQ(fake.SentWith("post")[0].form[0].name, "somefield");
    EXPECT_EQ(fake.SentWith("post")[0].form[1].contentType, "binary");
    const auto stored = fake.SentWith("xlq_evt_save_data").at(0).attributes;
    EXPECT_EQ(stored["version"], 0);
    EXPECT_EQ(stored["story"], "new-StoryData.binary");
    EXPECT_EQ(stored["weapon"], "new-WeaponDataNew.binary");
    // The skipped file still has its key in the list, with an empty id.
    EXPECT_EQ(stored["tower"], "");
    // The old upload goes only after the list that replaces it is stored, and only then is the end reported.
    ASSERT_EQ(progress.size(), 10u);
    // Ten of the eleven files exist, so the total is 10 and not 11. The first nine confirmations
    // can be reported as they come, while 10 of 10 has to wait for the stored list.
    EXPECT_EQ(progress.front(), Progress(1, 10));
    EXPECT_EQ(progress.back(), Progress(10, 10));
    ASSERT_EQ(fake.CountOf("delete_upload_id"), 1u);
    EXPECT_EQ(fake.SentWith("delete_upload_id")[0].attributes["file_id"], "old-story");
    EXPECT_EQ(user->dataIDs["StoryData.binary"], "new-StoryData.binary");
    EXPECT_FALSE(loader().IsRunning());
    EXPECT_TRUE(failures.empty());
}

TEST_F(LoaderTest, ABackupWhoseListIsNotStoredKeepsTheOldCopyAndReportsNoSuccess) {
    WriteSaves();
    user->dataIDs = {{"StoryData.binary", "old-story"}};
    StartBackup();
    fake.Script("xlq_evt_save_data", {json(), {{"message", "Server not reachable"}}});
    UploadAll();

    EXPECT_EQ(fake.CountOf("xlq_evt_save_data"), 1u);
    EXPECT_EQ(fake.CountOf("delete_upload_id"), 0u);
    EXPECT_EQ(user->dataIDs["StoryData.binary"], "old-story");
    // Current equal to max is how a listener recognises success, so no such pair may appear,
    // although all eleven files were confirmed.
    EXPECT_TRUE(std::ranges::none_of(progress, [](auto& p) { return p.first == p.second; }));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], testing::HasSubstr("not stored"));
}

TEST_F(LoaderTest, OnlyTheUploadsOfThisBackupCount) {
    WriteSaves();
    StartBackup();
    RunFor(1);
    fake.Push(UploadMessage("../../settings.yaml", "evil"));
    fake.Push(UploadMessage("Evil.binary", "evil"));
    // Left over from a backup that was cut off: an older upload of a file this backup is sending.
    fake.Push(UploadMessage("TowerData.binary", "from-an-earlier-backup"));
    fake.Push(UploadMessage("StoryData.binary", "new-StoryData.binary"));
    fake.Push(UploadMessage("StoryData.binary", "new-StoryData.binary"));  // said twice, counted once
    Step(2);
    // Five messages give one report: two name files that are not being sent, one has an id from
    // elsewhere, and one is a repeat.
    EXPECT_THAT(progress, ElementsAre(Progress(1, 11)));
}

TEST_F(LoaderTest, AFileCountsWhicheverOfItsMessageAndItsUploadsAnswerComesFirst) {
    WriteSaves();
    fake.Script("xlq_evt_save_data", {json::object(), json()});
    StartBackup();
    // Each file's completion message is heard the moment it is posted, before the answer to its post.
    for (int frame = 0, told = 0; told < 11 && frame < 300; ++frame, Step())
        for (const auto& posts = fake.SentWith("post"); told < int(posts.size()); ++told)
            fake.Push(UploadMessage(posts[told].form.at(1).fileName, "new-" + posts[told].form.at(1).fileName), true);
    Step(2);
    // The loop above gives up after 300 frames, so a loader that stops posting fails here instead
    // of hanging the test. The check also guards back(), which is undefined on an empty vector.
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), Progress(11, 11));
    EXPECT_EQ(fake.SentWith("xlq_evt_save_data").at(0).attributes["tower"], "new-TowerData.binary");
}

TEST_F(LoaderTest, AFailedUploadEndsTheBackupAndItsListenerHearsNothingOfTheNext) {
    WriteSaves();
    fake.ScriptHttp("post", {.ok = false, .status = 0, .error = "Could not establish connection"});
    StartBackup();
    RunFor(1);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_FALSE(loader().IsRunning());

    std::vector<Progress> later;
    fake.Script("xlq_evt_save_data", {json::object(), json()});
    server->RequestSaveBinData([&](int current, int max) { later.emplace_back(current, max); });
    // Cleared once the second backup is running: whatever turns up here afterwards could only come
    // through the callback of the first.
    progress.clear();
    UploadAll();
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(later.back(), Progress(11, 11));
}

// Starts with all eleven files on the device but cloud copies of only four, so a full restore
// counts to 4 and leaves the other seven files alone. The "version" entry is no file and is not
// fetched.
class RestoreTest : public LoaderTest {
protected:
    RestoreTest() {
        WriteSaves();
        user->dataIDs = {{"StoryData.binary", "id-story"},
                         {"PlayerResource.binary", "id-player"},
                         {"TowerData.binary", "id-tower"},
                         {"WeaponDataNew.binary", "id-weapon"},
                         {"version", "0"}};
        // Replies are used up in the order of the requests, which is story, player, tower, weapon.
        for (const char* key : {"story", "player", "tower", "weapon"})
            fake.Script("uploaded-file", {{{"url", std::string("http://backend/") + key}}, json()});
    }
};

TEST_F(RestoreTest, ARestoreFetchesEveryCopyAndThenReplacesTheFiles) {
    for (const char* key : {"story", "player", "tower", "weapon"})
        fake.ScriptHttp("get", {.ok = true, .status = 200, .body = SaveBytes(std::string("cloud ") + key)});
    StartRestore();
    Step(8);
    EXPECT_THAT(progress, ElementsAre(Progress(1, 4), Progress(2, 4), Progress(3, 4), Progress(4, 4)));
    EXPECT_EQ(DataFolder::Read("WeaponDataNew.binary"), SaveBytes("cloud weapon"));
    EXPECT_EQ(DataFolder::Read("SettingData.binary"), SaveBytes("setting"));  // no cloud copy: left alone
    EXPECT_EQ(fake.SentWith("uploaded-file")[3].attributes["uploadId"], "id-weapon");
    // No working copy may stay behind next to the save.
    EXPECT_FALSE(DataFolder::Exists("StoryData.binary.restoring"));
}

TEST_F(RestoreTest, ARestoreThatFailsAnywhereLeavesTheDeviceAsItWas) {
    // The second download breaks off after a good first one; the second body arrives but is no
    // save; the very first download is refused. The first two show that a good copy is not put in
    // place on its own.
    const std::vector<std::vector<Services::Backend::HttpResult>> cases{
        {{.ok = true, .status = 200, .body = SaveBytes("cloud")}, {.ok = false, .status = 0, .error = "timeout"}},
        {{.ok = true, .status = 200, .body = SaveBytes("cloud")}, {.ok = true, .status = 200, .body = "not a save"}},
        {{.ok = false, .status = 404, .error = "HTTP 404"}},
    };
    for (const auto& results : cases) {
        // Download results are scripted by method and not by address, so address replies left over
        // from a run that ended early do not disturb the next.
        for (const auto& result : results) fake.ScriptHttp("get", result);
        for (const char* key : {"story", "player", "tower", "weapon"})
            fake.Script("uploaded-file", {{{"url", std::string("http://backend/") + key}}, json()});
        progress.clear();
        failures.clear();
        StartRestore();
        Step(8);
        EXPECT_EQ(failures.size(), 1u);
        EXPECT_TRUE(std::ranges::none_of(progress, [](auto& p) { return p.first == p.second; }));
        for (const auto& [key, file] : XLQServer::KeyFileTable()) EXPECT_EQ(DataFolder::Read(file), SaveBytes(key));
        EXPECT_FALSE(loader().IsRunning());
    }
}

TEST_F(RestoreTest, AStalledTransferEndsByItsTimeLimit) {
    // While the fake holds back its answers, only the loader's own clock can end the transfer.
    fake.holding = true;
    StartRestore();
    RunFor(Loader::TIME_LIMIT + 0.5f);
    EXPECT_EQ(failures.size(), 1u);
    fake.holding = false;
    Step(8);  // the late answers change nothing
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(DataFolder::Read("StoryData.binary"), SaveBytes("story"));
}

}  // namespace
