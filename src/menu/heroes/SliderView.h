#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class UiRect;
}

namespace XLQ::Entry::Heroes {

class SkinCharacterUI;
class SkinSelectBtn;

/// The strip of a hero's costumes: a thumbnail for each, in the catalogue's order, one page each. A drag longer than
/// `swipeThrustHold` turns one page, a shorter one glides back, a tap goes to the thumbnail tapped. The page shown
/// is larger, lit and framed.
class SliderView final : public Engine::Component, public Engine::PointerHandler {
public:
    static constexpr float spaceBetweenProfileImages = 30;
    static constexpr float GLIDE_SECONDS = 0.333f;

    void Describe(Engine::Fields& fields) override;

    /// Makes the thumbnails of that hero's costumes afresh.
    void InitCostumeCollectionView(int heroId);
    void Clear();
    /// Glides to that page.
    void GotoPage(int page);
    /// A thumbnail's tap.
    void SelectSkinByIndex(int index);

    int PageCount() const { return pageCount; }
    const std::vector<Engine::Ref<SkinSelectBtn>>& Buttons() const { return allBtn; }

    bool WantsDrag(const Engine::Pointer& pointer) const override;
    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnDragBegin(const Engine::Pointer& pointer) override;
    void OnDrag(const Engine::Pointer& pointer) override;
    void OnDragEnd(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;

private:
    void OnFrame(float dt) override;
    void OnSwipeComplete();
    void ActiveBorderBtn();
    float Step() const { return wide + spaceBetweenProfileImages; }

    Engine::Template selectSkinBtnTemplate;
    Engine::Ref<Engine::SceneObject> content;
    std::vector<Engine::Ref<Engine::UiRect>> introImages;
    std::vector<Engine::Ref<SkinSelectBtn>> allBtn;
    float wide = 150;
    float mousePositionStartX = 0, mousePositionEndX = 0, dragAmount = 0;
    float screenPosition = 0, lastScreenPosition = 0, lerpTimer = 0, lerpPage = 0;
    int pageCount = 0;
    bool canSwipe = false, isInit = false;
    int heroId = 0;
    int swipeThrustHold = 20;
    float maxScale = 0.8f, minScale = 0.6f;
    Engine::Color displayColor{1, 1, 1, 1}, undisplayColor{0.55f, 0.52f, 0.65f, 1};
    Engine::Ref<SkinCharacterUI> skinCharacterUI;
};

}  // namespace XLQ::Entry::Heroes
