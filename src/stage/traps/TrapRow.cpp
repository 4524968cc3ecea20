/*
 * Brings up a row of pooled pieces one by one after a contact. The contact starts a repeated call,
 * and each call places one piece, counts it and plays the sound until the count is full. A revival
 * stops the calls and hides the pieces, so that the row can start again.
 */
#include "stage/traps/TrapRow.h"

#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/GameplayController.h"

namespace XLQ::Gameplay {

void TrapRow::Describe(Engine::Fields& fields) {
    fields("soLuong", soLuong)("offsetX", offsetX)("distance", distance)("delayActive", delayActive)(
        "offsetActive", offsetActive)(ItemName(), item)("soundTrap", soundTrap);
    fields.Check(offsetActive > 0, "offsetActive", "must be above 0");
}

void TrapRow::OnCreated() {
    GameplayController::onPlayerRevival.Add(this, &TrapRow::GameplayControllerOnOnPlayerRevival);
}

void TrapRow::OnTriggerEnter(Engine::Collider&) {
    if (isActive) return;
    // The flag stays set after the last piece is up, so further contacts do nothing until
    // `ResetTrap` clears it.
    isActive = true;
    CallRepeating(StepName(), delayActive, offsetActive, [this] { Step(); });
}

void TrapRow::Step() {
    // With the defaults, pieces come up from 1 s to 3.8 s after the contact, and the sixteenth
    // call, at 4 s, only ends the repetition.
    if (counter >= soLuong) {
        CancelCalls(StepName());
        return;
    }
    if (const auto piece = Common::Pooling::ObjectPooler::Instance().GetPooledObject(item)) {
        Place(*piece, counter);
        piece->SetActive(true);
        pieces.push_back(piece);
    }
    // The count goes up even when the pool gives nothing, which leaves a gap in the row instead of
    // shifting later pieces.
    ++counter;
    if (soundTrap) SoundManager::Instance().PlayOneShot(soundTrap);
}

void TrapRow::Place(Engine::SceneObject& piece, int index) const {
    // With the defaults, index 0 stands 1 unit to the right of the row and index 14 stands 15
    // units.
    piece.GetTransform().SetPosition(GetTransform().Position() +
                                     Engine::Vec2(offsetX + distance * static_cast<float>(index), 0));
}

void BayMuiLao::Place(Engine::SceneObject& piece, int index) const {
    // The stake's place and lean move what it hurts with, so both draw from the game's own stream.
    const Engine::Vec2 jitter{Engine::Random::Range(-0.2f, 0.2f), Engine::Random::Range(-0.2f, 0.0f)};
    piece.GetTransform().SetPosition(GetTransform().Position() +
                                     Engine::Vec2(offsetX + distance * static_cast<float>(index), 0) + jitter);
    piece.GetTransform().SetLocalRotation(Engine::Random::Range(-30.0f, 30.0f));
}

void TrapRow::GameplayControllerOnOnPlayerRevival(int) {
    if (isActive) ResetTrap();
}

void TrapRow::ResetTrap() {
    counter = 0;
    CancelCalls(StepName());
    isActive = false;
    for (const auto& piece : pieces)
        if (piece) piece->SetActive(false);
    // The row must forget its pieces here, or a later reset could switch off objects that the pool
    // has since handed to someone else.
    pieces.clear();
}

}  // namespace XLQ::Gameplay
