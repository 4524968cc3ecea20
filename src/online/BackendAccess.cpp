/*
 * Looks up the address in the settings on every call and gives out the matching service or its
 * URL.
 */
#include "online/BackendAccess.h"

#include "core/AppSettings.h"
#include "services/backend/client/BackendLink.h"

namespace Online {

Services::Backend::BackendService& Backend() {
    const auto& settings = AppSettings::Current();
    return Engine::GetSystem<Services::Backend::BackendLink>().Service({settings.backendUrl, settings.backendCaFile});
}

std::string BackendUrl() {
    // The result is dropped; the call asks for the service before LocalUrl() is read.
    Backend();
    const auto& url = AppSettings::Current().backendUrl;
    return url.empty() ? Engine::GetSystem<Services::Backend::BackendLink>().LocalUrl() : url;
}

}  // namespace Online
