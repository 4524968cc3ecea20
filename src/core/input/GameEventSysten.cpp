/*
 * Turns UI input and the back key on or off together, and keeps a reference to the component that
 * came alive last for callers that need the timed switch.
 */
#include "core/input/GameEventSysten.h"

#include "core/input/ApplicationHandler.h"
#include "engine/ui/UiInput.h"

using namespace Engine;

Ref<GameEventSysten> GameEventSysten::Instance() {
    return instance;
}

bool GameEventSysten::Enable() {
    return GetSystem<UiInput>().IsEnabled();
}

void GameEventSysten::SetEnable(bool value) {
    GetSystem<UiInput>().SetEnabled(value);
    ApplicationHandler::SetIsAllowBack(value);
}

void GameEventSysten::OnCreated() {
    instance = this;
}

void GameEventSysten::DisableInTime(int time) {
    SetEnable(false);
    CallLater("EnableSystem", static_cast<float>(time), [this] { EnableSystem(); });
}
