#pragma once

#include <memory>
#include <string>

#include "engine/scene/System.h"
#include "services/backend/client/BackendService.h"

namespace Services::Backend {

class BackendServer;

/// Where the game's backend is. An empty address runs one inside the game, on a loopback port, keeping its
/// accounts in "backend.db" in the data folder.
struct BackendConfig {
    std::string url;
    std::string caFile;  ///< For https; empty for the machine's own authorities.
};

/// The run's one link to the backend: it makes the service on first use and hands it its answers each frame.
class BackendLink final : public Engine::System {
public:
    static constexpr std::string_view LOCAL_DATABASE = "backend.db";

    BackendLink();
    ~BackendLink() override;

    BackendService& Service(const BackendConfig& config);
    /// Puts `replacement` in place of the service, for tests.
    void Use(std::unique_ptr<BackendService> replacement);
    bool HasService() const { return service != nullptr; }
    /// Whether the game waits for an answer of the backend.
    bool IsWaiting() const { return service && service->IsWaiting(); }
    /// The address of the server inside the game, or empty when there is none.
    std::string LocalUrl() const;

private:
    void OnDeliver() override;

    std::unique_ptr<BackendServer> localServer;  // Declared first: it outlives the service that talks to it.
    std::unique_ptr<BackendService> service;
};

}  // namespace Services::Backend
