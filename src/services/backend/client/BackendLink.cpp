#include "services/backend/client/BackendLink.h"

#include <chrono>

#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "services/backend/client/HttpBackendService.h"
#include "services/backend/server/BackendServer.h"

namespace Services::Backend {

BackendLink::BackendLink() = default;

BackendLink::~BackendLink() {
    service.reset();
    localServer.reset();
}

BackendService& BackendLink::Service(const BackendConfig& config) {
    if (service) return *service;
    HttpBackendOptions options{.url = config.url, .caFile = config.caFile};
    if (options.url.empty()) {
        ServerOptions serverOptions;
        serverOptions.database = Engine::DataFolder::PathOf(LOCAL_DATABASE);
        // The backend inside the game keeps the game's time, so that a run given a clock meets the same season
        // whatever day it runs on. Its threads may not read the engine, so it keeps the offset of that moment.
        using namespace std::chrono;
        const auto offset = duration_cast<milliseconds>(Engine::Clock::UtcNow().time_since_epoch()) -
                            duration_cast<milliseconds>(system_clock::now().time_since_epoch());
        serverOptions.clock = [offset] {
            return (duration_cast<milliseconds>(system_clock::now().time_since_epoch()) + offset).count();
        };
        try {
            std::filesystem::create_directories(serverOptions.database.parent_path());
            localServer = std::make_unique<BackendServer>(serverOptions);
            options.url = LocalUrl();
        } catch (const std::exception& error) {
            // The game plays on without its backend; every request then fails as unreachable.
            Engine::Log::Warning("The backend could not start: {}", error.what());
            options.url = "http://127.0.0.1:1";
        }
    }
    service = std::make_unique<HttpBackendService>(options);
    return *service;
}

void BackendLink::Use(std::unique_ptr<BackendService> replacement) {
    service = std::move(replacement);
}

std::string BackendLink::LocalUrl() const {
    return localServer ? "http://127.0.0.1:" + std::to_string(localServer->Port()) : "";
}

void BackendLink::OnDeliver() {
    if (service) service->Deliver();
}

}  // namespace Services::Backend
