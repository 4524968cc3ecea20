#include "app/Startup.h"

#include "app/ComponentTable.h"
#include "core/AppSettings.h"
#include "engine/scene/Scenes.h"
#include "online/OnlineLinks.h"

namespace App {

Engine::RuntimeOptions GameOptions(std::filesystem::path dataFolder) {
    auto options = Engine::RuntimeOptions::ForThisProgram();
    options.dataFolder = std::move(dataFolder);
    options.componentTypes = ComponentTable();
    return options;
}

void StartGame() {
    AppSettings::Current();  // A mistake in the file should stop the start, not some screen much later.
    Online::LinkDataToOnlineClients();
    Engine::Scenes::Load("Entry");
}

}  // namespace App
