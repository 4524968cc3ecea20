/*
 * Runs the client service against a real server in the same process, once over HTTPS and once with
 * the server gone and then back. The service's answers reach their callbacks through Deliver, so
 * the tests keep calling it through Pump until they have what they wait for. The first test
 * depends on whether the certificate is known to the client, the second on how requests and
 * availability reports behave across an outage.
 */
#include "services/backend/client/HttpBackendService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "services/backend/server/Accounts.h"
#include "services/backend/server/BackendServer.h"

using namespace Services::Backend;

namespace {

class HttpBackendServiceTest : public testing::Test {
protected:
    // Only prepares the options. Each test starts its own server after filling in what it needs,
    // such as certificate files or a port.
    HttpBackendServiceTest() : folder(std::filesystem::temp_directory_path() / ("http-test-" + RandomToken(6))) {
        std::filesystem::create_directories(folder);
        options.database = folder / "backend.db";
        options.lightPassphraseHashing = true;
    }
    ~HttpBackendServiceTest() override { std::filesystem::remove_all(folder); }

    /// Delivers the service's answers until `done` holds, for at most a few seconds of real time.
    template <class Done>
    static bool Pump(HttpBackendService& service, Done done) {
        // Makes up to 3000 rounds of at least 2 ms, so it gives up after 6 s or a little more. The
        // condition is asked once more at the end, and the result tells whether it was met or time
        // ran out.
        for (int i = 0; i < 3000 && !done(); ++i) {
            service.Deliver();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    /// The first availability that the service reports.
    static std::optional<bool> Availability(HttpBackendService& service) {
        // Stays empty when no report comes in time, which the tests' comparisons treat as neither
        // true nor false.
        std::optional<bool> available;
        service.AddAvailabilityListener([&](bool value) { available = value; });
        Pump(service, [&] { return available.has_value(); });
        return available;
    }

    const std::filesystem::path folder;
    ServerOptions options;
};

TEST_F(HttpBackendServiceTest, HttpsIsRefusedWithoutTheCertificatesAuthorityAndTakenWithIt) {
    const auto certificate = folder / "cert.pem", key = folder / "key.pem";
    // Makes a self-signed certificate valid for localhost and 127.0.0.1. It needs the openssl
    // program; its messages are discarded, so a failure shows only as a result other than 0.
    const std::string command =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost -addext "
        "subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " +
        key.string() + " -out " + certificate.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    options.certFile = certificate;
    options.keyFile = key;
    BackendServer server(options);
    const std::string url = "https://localhost:" + std::to_string(server.Port());

    // Without `caFile` nothing vouches for the self-signed certificate, so the handshake fails and
    // the backend is reported as unavailable.
    HttpBackendService untrusting({.url = url, .connectTimeout = std::chrono::milliseconds(2000)});
    EXPECT_EQ(Availability(untrusting), false);

    // A self-signed certificate is its own authority, so the same file serves here as `caFile`.
    HttpBackendService trusting({.url = url, .caFile = certificate.string()});
    EXPECT_EQ(Availability(trusting), true);
    std::optional<Reply> social;
    trusting.SocialLogin("Mira", "moth lantern", [&](const Reply& reply) { social = reply; });
    ASSERT_TRUE(Pump(trusting, [&] { return social.has_value(); }));
    EXPECT_FALSE(social->HasErrors());
    EXPECT_EQ(social->data["name"], "Mira");
}

TEST_F(HttpBackendServiceTest, AnUnreachableBackendAnswersEveryRequestOnceAndIsTriedAgain) {
    // Port 0 lets the system choose a free port. Starting and stopping a server this way yields a
    // known port on which nothing listens.
    options.port = 0;
    auto server = std::make_unique<BackendServer>(options);
    const int port = server->Port();
    server.reset();

    HttpBackendService service({.url = "http://127.0.0.1:" + std::to_string(port),
                                .connectTimeout = std::chrono::milliseconds(500),
                                .retryAvailability = std::chrono::milliseconds(50)});
    std::vector<bool> reports;
    service.AddAvailabilityListener([&](bool value) { reports.push_back(value); });
    int answers = 0;
    // A request made during the outage is answered with an error; it is not held back until the
    // server returns.
    service.LogEvent("getRankInfo", {}, [&](const Reply& reply) {
        ++answers;
        EXPECT_TRUE(reply.HasErrors());
    });
    service.Get("http://127.0.0.1:" + std::to_string(port) + "/v1/ping", [&](const HttpResult& result) {
        ++answers;
        EXPECT_FALSE(result.ok);
    });
    ASSERT_TRUE(Pump(service, [&] { return answers == 2 && !reports.empty(); }));
    EXPECT_EQ(reports, std::vector<bool>{false});

    // The service still has the old address, so the server has to come back on the same port.
    options.port = port;
    server = std::make_unique<BackendServer>(options);
    // The second report must be the true one, so further failed tries in between must not report
    // false again.
    ASSERT_TRUE(Pump(service, [&] { return reports.size() == 2; }));
    EXPECT_EQ(reports.back(), true);
    // Delivers for another 100 ms or more, twice the retry interval, to give a late second answer
    // the chance to appear.
    for (int i = 0; i < 50; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(2))) service.Deliver();
    EXPECT_EQ(answers, 2);  // nothing answers twice
}

}  // namespace
