#include "app/ComponentTable.h"

namespace App {

Engine::ComponentTypes ComponentTable() {
    using namespace Engine;
    ComponentTypes types;

    // Drawing

    // Sound

    // Physics

    // Effects

    // Animation

    // UI

    // Core services

    return types;
}

}  // namespace App
