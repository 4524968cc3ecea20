#include "Sight.h"

#include <cmath>
#include <nlohmann/json.hpp>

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

std::string Dump() {
    using Json = nlohmann::ordered_json;
    const Json dump = {
        {"time", std::round(Time::RealNow() * 1000) / 1000},
        {"scene", Scene()},
        {"texts", Texts()},
        {"buttons", Buttons()},
        {"hero", nullptr},
        {"units", Json::array()},
    };
    return dump.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Driver::Sight
