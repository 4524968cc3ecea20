/*
 * Runs the launcher as a chain of named delayed calls: an entry schedules the first shot, and each
 * shot schedules the sign and the shot after it, until an exit cancels the pending one.
 */
#include "stage/traps/BayPhiTieu.h"

#include <cmath>

#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/traps/PhiTieu.h"

namespace XLQ::Gameplay {

void BayPhiTieu::Describe(Engine::Fields& fields) {
    fields("delayActive", delayActive)("offsetActive", offsetActive)("phiTieuItem", phiTieuItem)("trapSign", trapSign)(
        "launchAudio", launchAudio);
}

void BayPhiTieu::OnTriggerEnter(Engine::Collider&) {
    if (trapSign) trapSign->SetActive(true);
    // A new entry restarts the wait and drops any pending sign or shot, so two chains never run
    // side by side.
    CancelAllCalls();
    CallLater(trigger, delayActive, [this] { Trigger(); });
}

void BayPhiTieu::OnTriggerExit(Engine::Collider&) {
    CancelCalls(trigger);
}

void BayPhiTieu::Trigger() {
    if (const auto copy = Common::Pooling::ObjectPooler::Instance().GetPooledObject(phiTieuItem)) {
        if (const auto dart = copy->GetComponent<PhiTieu>()) {
            // Along the launcher's own x axis, mirrored with it when it faces left.
            const Engine::Vec2 along = GetTransform().Right();
            // The axis (1, 0) gives 0 degrees and (-1, 0) gives 180.
            dart->Launch(GetTransform().Position(), glm::degrees(std::atan2(along.y, along.x)));
            if (launchAudio) SoundManager::Instance().PlayOneShot(launchAudio);
        }
    }
    // From here on the cycle continues even if the pool gave no dart. With an `offsetActive` of 2
    // the sign lights after 1 s and the next shot follows at 2 s.
    if (trapSign) trapSign->SetActive(false);
    CallLater(enableSign, offsetActive * 0.5f, [this] { EnableSign(); });
    CallLater(trigger, offsetActive, [this] { Trigger(); });
}

void BayPhiTieu::EnableSign() {
    if (trapSign) trapSign->SetActive(true);
}

}  // namespace XLQ::Gameplay
