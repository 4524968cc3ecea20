/*
 * Finds the camera's first target once, after a delay, then rewrites that target's offset each
 * frame from its body's vertical speed.
 */
#include "stage/pieces/FallingCameraOffset.h"

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "stage/GameplayController.h"

using XLQ::Gameplay::GameplayController;

void FallingCameraOffset::OnCreated() {
    // The hero joins the camera once the level has settled.
    CallLater(findCameraTarget, 1, [this] { FindCameraTarget(); });
}

void FallingCameraOffset::FindCameraTarget() {
    cam = Engine::Scenes::FindComponent<Engine::CameraFollow>();
    taget = cam && !cam->Targets().empty() ? cam->Targets().front() : nullptr;
    targetRid = taget && taget->transform ? taget->transform->GetComponent<Engine::Body>() : nullptr;
    isAc = bool(targetRid);
}

void FallingCameraOffset::OnFrame(float) {
    // The body is tested each frame as well, since it may go after the search.
    if (!isAc || !targetRid) return;
    const float vy = targetRid->Velocity().y;
    const float normal = GameplayController::OFFSET_FOLLOW.y;
    if (vy < -10)
        taget->offset = {taget->offset.x, std::clamp(vy / 5, -3 * normal, normal)};
    else
        taget->offset = GameplayController::OFFSET_FOLLOW;
}
