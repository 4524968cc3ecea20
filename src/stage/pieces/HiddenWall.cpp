/*
 * Counts blows on the inherited health and changes the wall's look and collider to match.
 */
#include "stage/pieces/HiddenWall.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Gameplay {

void HiddenWall::Describe(Engine::Fields& fields) {
    BreakableObject::Describe(fields);
    fields.Required("brokenVisual", brokenVisual)("brokenSprite1", brokenSprite1)("brokenSprite2", brokenSprite2)(
        "fxBroke", fxBroke);
}

// With 3 health, the first blow only plays the effect and sound, the second leaves 1 and shows the
// crack, and the third breaks the wall. Blows after that return at once.
void HiddenWall::GetDamaged(const Combat::Damage&) {
    if (currentHealth <= 0) return;
    currentHealth -= 1;
    if (fxBroke) fxBroke->Play();
    if (currentHealth == 1)
        brokenVisual->SetSprite(brokenSprite2);
    else if (currentHealth <= 0)
        OnBroke();
    if (sfxBroke) SoundManager::Instance().PlaySfxGameplay(*sfxBroke);
}

void HiddenWall::OnBroke() {
    brokenVisual->Owner().SetActive(false);
    // Hiding the picture alone would leave the collider in place.
    objectCollider->SetEnabled(false);
}

}  // namespace XLQ::Gameplay
