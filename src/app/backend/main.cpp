// lanternfall-backend: the game's backend for several players. It keeps its accounts, cloud saves and arena seasons
// in one SQLite file and listens on loopback unless told otherwise.
#include <CLI/CLI.hpp>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

#include "services/backend/server/BackendServer.h"

namespace {
// Set by the signal handlers and polled by main's loop. Being atomic, the store is visible to the
// loop without a lock.
std::atomic<bool> stopRequested = false;
}

int main(int argc, char** argv) {
    Services::Backend::ServerOptions options;
    std::string database = "lanternfall-backend.db";
    std::string grantAdmin;
    CLI::App commandLine("The Lanternfall backend");
    commandLine.add_option("--port", options.port, "The port to listen on (0 for any free one)")->default_val(8750);
    commandLine.add_option("--db", database, "The database file")->capture_default_str();
    commandLine.add_option("--listen", options.listen, "The address to listen on")->capture_default_str();
    commandLine.add_option("--cert", options.certFile, "A certificate chain, to answer over https");
    commandLine.add_option("--key", options.keyFile, "The certificate's private key");
    commandLine.add_option("--grant-admin", grantAdmin, "Give this account the administrator right, then end");
    commandLine.add_option("--oldest-arena-version", options.oldestArenaVersion,
                           "Tell games older than this version, such as 1.0.3, to update before the arena");
    // Returns from main here on --help or a bad option, before any database is touched.
    CLI11_PARSE(commandLine, argc, argv);
    // Copied after parsing, because --db fills the local string and not the options.
    options.database = database;

    try {
        // Granting the right ends the run without starting a server; an unknown account gives exit
        // code 1.
        if (!grantAdmin.empty()) {
            if (!Services::Backend::BackendServer::GrantAdmin(options.database, grantAdmin)) {
                std::fprintf(stderr, "There is no account %s\n", grantAdmin.c_str());
                return 1;
            }
            std::printf("%s is an administrator now\n", grantAdmin.c_str());
            return 0;
        }
        Services::Backend::BackendServer server(options);
        // The handlers just set the flag. The real shutdown runs in main, within about 100 ms.
        std::signal(SIGINT, [](int) { stopRequested = true; });
        std::signal(SIGTERM, [](int) { stopRequested = true; });
        // Asks the server for its port, since with --port 0 the options do not hold the one
        // chosen.
        std::printf("Listening on %s:%d\n", options.listen.c_str(), server.Port());
        // Piped output is buffered, so without the flush a waiting script might not see this line.
        std::fflush(stdout);
        while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        server.Stop();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
