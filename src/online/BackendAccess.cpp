#include "online/BackendAccess.h"

#include "core/AppSettings.h"
#include "services/backend/client/BackendLink.h"

namespace Online {

Services::Backend::BackendService& Backend() {
    const auto& settings = AppSettings::Current();
    return Engine::GetSystem<Services::Backend::BackendLink>().Service({settings.backendUrl, settings.backendCaFile});
}

}  // namespace Online
