/*
 * Collects what the running game shows and writes it as JSON. `Units` picks out the opponents, and
 * both `FoeStates` and `Dump` build on it, so the two agree on which units count. No state is kept
 * here between calls.
 */
#include "Sight.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "Stage.h"
#include "combat/states/IState.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/UiProbe.h"

namespace Driver::Sight {

using namespace Engine;

std::string Scene() {
    return Scenes::Active().Name();
}

std::vector<std::string> Texts() {
    return GetSystem<Renderer>().VisibleTexts();
}

std::vector<std::string> Buttons() {
    return UiProbe::VisibleButtons();
}

namespace {

using Json = nlohmann::ordered_json;

// Widening to double first keeps the output short: 1.1f becomes 110 hundredths and prints as 1.1,
// not with the float's stray digits.
double Rounded(float value) {
    return std::round(double(value) * 100) / 100;
}

/// The living opponents: the units of the other side that are ready, in the order of the scenes.
Json Units() {
    Json units = Json::array();
    for (const auto& unit : Scenes::FindComponents<XLQ::Combat::CharacterComponenManager>()) {
        if (!unit->IsReady() || unit->IsAlly()) continue;
        const Vec2 at = unit->Transform().Position();
        // A unit may have no current state. It then gets an empty name, so `FoeStates` still holds
        // one entry for it.
        const auto state = unit->CharacterStateMachine().CurrentState();
        auto& stats = unit->StatManager();
        units.push_back({{"name", unit->Transform().Owner().Name()},
                         {"x", Rounded(at.x)},
                         {"y", Rounded(at.y)},
                         {"state", state ? state->Name() : ""},
                         {"hp", stats.CurrentStats().hp},
                         {"level", stats.SpawnedLevel()}});
    }
    return units;
}

}  // namespace

std::vector<std::string> FoeStates() {
    std::vector<std::string> states;
    for (const auto& unit : Units()) states.push_back(unit["state"].get<std::string>());
    return states;
}

std::string Dump() {
    const Json dump = {
        {"time", std::round(Time::RealNow() * 1000) / 1000},
        {"scene", Scene()},
        {"texts", Texts()},
        {"buttons", Buttons()},
        {"hero", Stage::Hero()},
        {"units", Units()},
    };
    // An indent of -1 keeps everything on one line. Invalid UTF-8 in a text is replaced, where the
    // default handler would throw.
    return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Driver::Sight
