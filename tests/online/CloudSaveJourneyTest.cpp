// Two players, their own data folders and one real backend: sign-in, backup and restore end to end, and what
// happens when the backend goes away halfway through.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "core/AppSettings.h"
#include "engine/platform/DataFolder.h"
#include "engine/serial/Stream.h"
#include "engine/serial/Value.h"
#include "online/BackendAccess.h"
#include "online/Loader.h"
#include "online/ServerUser.h"
#include "online/XLQServer.h"
#include "services/backend/server/BackendServer.h"
#include "support/EngineTest.h"

using namespace Engine;
using nlohmann::json;

namespace {

/// `lanternfall-backend` in a process of its own, on a free loopback port.
class BackendProcess {
public:
    explicit BackendProcess(const std::filesystem::path& database) {
        const auto program =
            std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lanternfall-backend";
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        pid = fork();
        if (pid == 0) {
            dup2(output[1], STDOUT_FILENO);
            close(output[0]);
            execl(program.c_str(), program.c_str(), "--port", "0", "--db", database.c_str(), nullptr);
            _exit(127);
        }
        close(output[1]);
        std::string line;
        for (char c; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
        close(output[0]);
        if (line.rfind(':') == std::string::npos) throw std::runtime_error("The backend did not start: " + line);
        port = std::stoi(line.substr(line.rfind(':') + 1));
    }
    ~BackendProcess() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

    pid_t pid = 0;
    int port = 0;
};

std::string SaveBytes(std::string_view word) {
    Serial::Value root{.type = {Serial::Kind::Object, "XLQ.Data.Note"}};
    root.Add("word", Serial::Value{.type = {Serial::Kind::String, "System.String", true}, .text = word});
    return Serial::WriteStream(root);
}

class CloudSaveJourneyTest : public EngineTest {
protected:
    /// A new run on the data folder `name`, talking to the backend at `url`.
    void UseFolder(const std::string& name, const std::string& url) {
        auto options = runtime->Options();
        runtime.reset();
        options.dataFolder = folder / name;
        runtime.emplace(std::move(options));
        AppSettings::Current().backendUrl = url;
        server = &XLQServer::Instance();
        Pump([&] { return server->IsAvailable(); });
    }

    /// Runs frames in real time until `done` holds or `seconds` have passed.
    template <class Done>
    bool Pump(Done done, double seconds = 15) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// The sign-in of the title screen: social login, sign-up (which fails for an account that exists), login.
    void SignIn(const std::string& name, const std::string& passphrase) {
        json social, signUp, login;
        Online::Backend().SocialLogin(name, passphrase, [&](const Services::Backend::Reply& reply) {
            social = reply.HasErrors() ? json{{"result", false}} : reply.data;
        });
        ASSERT_TRUE(Pump([&] { return !social.is_null(); }));
        ASSERT_TRUE(social.contains("token")) << social.dump();
        account = social["userid"];
        server->RequestSignUp(social["userid"], social["token"], name, "", [&](const json& a) { signUp = a; });
        ASSERT_TRUE(Pump([&] { return !signUp.is_null(); }));
        server->RequestLogin(social["userid"], social["token"], [&](const json& a) { login = a; });
        ASSERT_TRUE(Pump([&] { return !login.is_null(); }));
        ASSERT_EQ(login["result"], true) << login.dump();
        ASSERT_TRUE(Pump([&] { return server->MyUser() && server->MyUser()->dataIDs.contains("version"); }));
    }

    void WriteSaves(const std::string& who) {
        for (const auto& [key, file] : XLQServer::KeyFileTable()) DataFolder::Write(file, SaveBytes(who + " " + key));
    }
    ::testing::AssertionResult HasSaves(const std::string& who) {
        for (const auto& [key, file] : XLQServer::KeyFileTable())
            if (DataFolder::Read(file) != SaveBytes(who + " " + key))
                return ::testing::AssertionFailure() << file << " is not " << who << "'s";
        return ::testing::AssertionSuccess();
    }

    /// Starts a transfer; true once it reported its end, false when it failed or never ended.
    bool Transfer(bool backup, std::function<bool()> stopWhen = {}, std::function<void()> stop = {}) {
        bool ended = false, failed = false, successReported = false;
        Loader::Instance().OnTransferFailed.push_back([&](const std::string&) { failed = true; });
        auto progress = [&](int current, int max) {
            if (current == max) successReported = ended = true;
        };
        backup ? server->RequestSaveBinData(progress) : server->RequestLoadBinData(progress);
        if (stopWhen) {
            Pump([&] { return ended || failed || stopWhen(); });
            stop();
        }
        Pump([&] { return ended || failed; }, 45);
        EXPECT_FALSE(Loader::Instance().IsRunning());
        return successReported && !failed;
    }

    XLQServer* server = nullptr;
    std::string account;  ///< The social account id of the last sign-in.
};

TEST_F(CloudSaveJourneyTest, TwoPlayersBackUpAndOneRestoresOnAnotherDevice) {
    BackendProcess backend(folder / "backend.db");

    UseFolder("mira", backend.Url());
    SignIn("Mira", "moth lantern");
    WriteSaves("Mira");
    ASSERT_TRUE(Transfer(true));
    const std::string miraId = server->MyUser()->id;
    const std::string miraAccount = account;

    UseFolder("oren", backend.Url());
    SignIn("Oren", "river stone");
    EXPECT_NE(server->MyUser()->id, miraId);
    WriteSaves("Oren");
    ASSERT_TRUE(Transfer(true));
    ASSERT_TRUE(Transfer(true));  // a second backup replaces every copy
    server->ClearnUser();

    UseFolder("third", backend.Url());
    SignIn("Mira", "moth lantern");
    EXPECT_EQ(server->MyUser()->id, miraId);
    ASSERT_TRUE(Transfer(false));
    EXPECT_TRUE(HasSaves("Mira"));

    UseFolder("fourth", backend.Url());
    SignIn("Oren", "river stone");
    ASSERT_TRUE(Transfer(false));
    EXPECT_TRUE(HasSaves("Oren"));

    // Season administration is for the account that the operator names, by the program, and for no other.
    auto command = [&](auto send) {
        json answer;
        send([&](const json& a) { answer = a; });
        EXPECT_TRUE(Pump([&] { return !answer.is_null(); }));
        return answer.value("result", false);
    };
    EXPECT_FALSE(command([&](auto done) { server->SendResetTurnAttack(done); }));
    const auto program =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "lanternfall-backend";
    const std::string grant = program.string() + " --db " + (folder / "backend.db").string() + " --grant-admin " +
                              miraAccount + " >/dev/null";
    ASSERT_EQ(std::system(grant.c_str()), 0);
    EXPECT_FALSE(command([&](auto done) { server->SendResetTurnAttack(done); }));  // Oren is still no administrator
    UseFolder("third", backend.Url());
    SignIn("Mira", "moth lantern");
    EXPECT_TRUE(command([&](auto done) { server->SendResetTurnAttack(done); }));
}

TEST_F(CloudSaveJourneyTest, ABackendThatStopsHalfwayLosesNothingAndReportsNoSuccess) {
    Services::Backend::ServerOptions options;
    options.database = folder / "backend.db";
    options.lightPassphraseHashing = true;
    auto backend = std::make_unique<Services::Backend::BackendServer>(options);
    options.port = backend->Port();
    const std::string url = "http://127.0.0.1:" + std::to_string(options.port);
    auto restart = [&] {
        backend.reset();
        backend = std::make_unique<Services::Backend::BackendServer>(options);
    };

    UseFolder("mira", url);
    SignIn("Mira", "moth lantern");
    WriteSaves("Mira");
    ASSERT_TRUE(Transfer(true));

    // Later progress, backed up while the backend stops at one point after another. A backup that ends before the
    // stop has stored all of the new progress; one that does not end has changed nothing in the cloud.
    std::string cloud = "Mira";
    int stopped = 0;
    for (const int reports : {0, 1, 4, 10}) {
        UseFolder("mira", url);
        SignIn("Mira", "moth lantern");
        const std::string progress = "Mira " + std::to_string(reports);
        WriteSaves(progress);
        int seen = 0;
        Loader::Instance().OnProgressUpdate.push_back([&](int, int) { ++seen; });
        if (Transfer(
                true, [&] { return seen >= reports; }, [&] { backend->Stop(); }))
            cloud = progress;
        else
            ++stopped;
        restart();

        UseFolder("check", url);
        SignIn("Mira", "moth lantern");
        WriteSaves("Check");
        ASSERT_TRUE(Transfer(false));
        EXPECT_TRUE(HasSaves(cloud)) << "stopped after " << reports;
    }
    EXPECT_GE(stopped, 2);  // the first two stops come before a single file is confirmed

    // A restore that loses the backend halfway leaves the device's saves as they were.
    for (const int reports : {0, 2}) {
        UseFolder("device", url);
        SignIn("Mira", "moth lantern");
        WriteSaves("Device");
        int seen = 0;
        Loader::Instance().OnProgressUpdate.push_back([&](int, int) { ++seen; });
        const bool restored = Transfer(
            false, [&] { return seen >= reports; }, [&] { backend->Stop(); });
        EXPECT_TRUE(HasSaves(restored ? cloud : "Device"));
        if (reports == 0) {
            EXPECT_FALSE(restored);
        }
        restart();
    }
}

}  // namespace
