#pragma once

#include "engine/scene/SceneObject.h"

/// Keeps its object, with all that it holds, across scene loads. The object must be a root object.
class PersistAcrossScenes final : public Engine::Component {
private:
    void OnCreated() override { Owner().KeepAcrossScenes(); }
};
