#include "app/ComponentTable.h"

#include "engine/render/Camera.h"
#include "engine/render/Parallax.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TextView.h"

namespace App {

Engine::ComponentTypes ComponentTable() {
    using namespace Engine;
    ComponentTypes types;

    // Drawing
    types.Add<Camera>("Camera");
    types.Add<Parallax>("Parallax");
    types.Add<ScreenText>("ScreenText");
    types.Add<SpriteView>("SpriteView");
    types.Add<WorldText>("WorldText");

    // Sound

    // Physics

    // Effects

    // Animation

    // UI

    // Core services

    return types;
}

}  // namespace App
