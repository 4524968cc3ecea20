/*
 * Places the object at the view's centre plus `offset`, both when it is enabled and on each frame
 * after that.
 */
#include "stage/level/Weather.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Gameplay {

void Weather::Describe(Engine::Fields& fields) {
    fields("offset", offset);
}

void Weather::Follow() {
    const auto camera = Engine::Camera::Main();
    if (!camera) return;
    GetTransform().SetPosition(camera->ViewRect().Center() + offset);
}

}  // namespace XLQ::Gameplay
