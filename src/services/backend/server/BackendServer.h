#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Services::Backend {

class Accounts;

struct ServerOptions {
    std::string listen = "127.0.0.1";  ///< Loopback unless told otherwise.
    int port = 0;                      ///< 0 takes any free port; `Port` tells which.
    std::filesystem::path database;
    /// Both set: https with this certificate chain and key.
    std::string certFile, keyFile;
    std::chrono::seconds socialTokenLifetime{30 * 24 * 3600};
    std::chrono::seconds sessionLifetime{24 * 3600};
    std::size_t maxUploadBytes = 4 * 1024 * 1024;
    std::size_t maxRequestBytes = 64 * 1024;
    /// How hard a passphrase is to guess from its hash: libsodium's "interactive" by default.
    bool lightPassphraseHashing = false;
    /// The oldest app version, such as "1.0.3", that may still play the arena; a client that names an older one is
    /// told that it is outdated. Empty: none is.
    std::string oldestArenaVersion;
    /// Milliseconds since 1970; the machine's clock when empty.
    std::function<std::int64_t()> clock;
};

/// Our game backend: accounts vouched for by the social login, custom events (the cloud data index and the
/// arena season), uploads and downloads of save files, and the feedback form. It answers over HTTP (or HTTPS) on
/// threads of its own from the moment it is made until it is destroyed.
class BackendServer {
public:
    explicit BackendServer(ServerOptions options);
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;
    ~BackendServer();

    int Port() const { return port; }
    void Stop();

    /// Gives an account, by its user name (the social account id), the administrator right. Only the server's
    /// operator can do this, never a request. False when there is no such account.
    static bool GrantAdmin(const std::filesystem::path& database, const std::string& userName);

private:
    ServerOptions options;
    std::unique_ptr<Accounts> accounts;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
};

}  // namespace Services::Backend
