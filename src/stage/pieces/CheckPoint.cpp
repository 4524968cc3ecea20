#include "stage/pieces/CheckPoint.h"

#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/GameplayController.h"

namespace XLQ::Gameplay {
namespace {

void ShowPooled(const std::optional<Common::Pooling::ObjectPoolItem>& item, Engine::Vec2 at) {
    if (!item) return;
    const auto fx = Common::Pooling::ObjectPooler::Instance().GetPooledObject(*item);
    if (!fx) return;
    fx->GetTransform().SetPosition(at);
    fx->SetActive(true);
}

}  // namespace

void CheckPoint::Describe(Engine::Fields& fields) {
    fields("index", index)("fxRevivalItem", fxRevivalItem)("fxCheckPointImpactItem", fxCheckPointImpactItem);
    fields("offsetY", offsetY)("completeDirection", completeDirection)("litLook", litLook);
    fields.Check(index >= 0, "index", "counts from 0");
}

void CheckPoint::OnCreated() {
    GameplayController::RegistCheckPoint(*this);
}

void CheckPoint::OnStarted() {
    if (index == 0) GameplayController::SetCheckPoint(0, 0);
}

void CheckPoint::OnTriggerEnter(Engine::Collider&) {
    if (index == 0 || GameplayController::CheckPointIndex() == index) return;
    GameplayController::SetCheckPoint(index, completeDirection);
    if (litLook) litLook->SetActive(true);
    ShowPooled(fxCheckPointImpactItem, GetTransform().Position());
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::CheckPoint_impact);
    // The heal video would be offered here, on the first touch of any but the last checkpoint; the stage has no
    // rewarded videos yet, so there is nothing to offer.
    alreadyCheck = true;
}

void CheckPoint::ActiveFx() {
    ShowPooled(fxRevivalItem, GetTransform().Position() + Engine::Vec2(0, offsetY));
}

}  // namespace XLQ::Gameplay
