/*
 * Flashes an image and fades it out with a single tween, which a new hit kills and replaces.
 */
#include "stage/hud/ScreenBloodView.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiImage.h"

namespace XLQ::Gameplay {

void ScreenBloodView::Describe(Engine::Fields& fields) {
    fields.Required("imgBlood", imgBlood)("idleTime", idleTime)("fadeTime", fadeTime);
}

void ScreenBloodView::OnCreated() {
    imgBlood->Owner().SetActive(false);
}

void ScreenBloodView::DoBlood() {
    imgBlood->Owner().SetActive(true);
    // The old tween has to go first, or its next step would overwrite the full alpha.
    tweener.Kill();
    imgBlood->SetAlpha(1);
    // With the defaults the image is switched off 0.8 s after the last hit; a hit at 0.55 s finds
    // alpha at 0.5 and restarts from 1.
    tweener = Engine::Tween::Value(*this, 1.0f, 0.0f, fadeTime,
                                   [image = imgBlood](float alpha) {
                                       if (image) image->SetAlpha(alpha);
                                   })
                  .Eased(Engine::Ease::Linear)
                  .Delayed(idleTime)
                  .OnComplete([this] {
                      imgBlood->Owner().SetActive(false);
                      tweener = {};
                  });
}

}  // namespace XLQ::Gameplay
