/*
 * Lays out costume thumbnails along a horizontal strip and moves them frame by frame.
 * InitCostumeCollectionView fills two parallel lists, the buttons and their rects, in which a
 * thumbnail's index is also its page number. The pointer handlers and GotoPage set the strip's
 * offset, the page and the glide timer; OnFrame turns these into positions, scales and colours. A
 * page turned by a drag is reported to skinCharacterUI, while GotoPage moves the strip without
 * reporting.
 */
#include "menu/heroes/SliderView.h"

#include <cmath>

#include "core/config/ConfigAssetRegistry.h"
#include "data/DataManager.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "menu/heroes/SkinCharacterUI.h"
#include "menu/heroes/SkinSelectBtn.h"

namespace XLQ::Entry::Heroes {

void SliderView::Describe(Engine::Fields& fields) {
    fields.Required("selectSkinBtnTemplate", selectSkinBtnTemplate).Required("content", content);
    fields("wide", wide)("swipeThrustHold", swipeThrustHold)("maxScale", maxScale)("minScale", minScale);
    fields("displayColor", displayColor)("undisplayColor", undisplayColor).Required("skinCharacterUI", skinCharacterUI);
}

void SliderView::Clear() {
    for (const auto& button : allBtn)
        if (button) button->Owner().DestroyNow();
    allBtn.clear();
    introImages.clear();
}

void SliderView::InitCostumeCollectionView(int id) {
    Clear();
    heroId = id;
    const auto& costumes = ConfigAssetRegistry::CostumeCharacterCollection()->GetHeroCostumeCollection(heroId);
    const auto& owned = Data::DataManager::Instance().SkinCharDataManager();
    for (int i = 0; i < static_cast<int>(costumes.size()); ++i) {
        const auto thumbnail = selectSkinBtnTemplate.Instantiate(content);
        const auto button = thumbnail->GetComponent<SkinSelectBtn>();
        if (!button) throw std::logic_error("A costume thumbnail needs its SkinSelectBtn");
        button->InitCostumeInfo(costumes[i], owned.IsCostumeUnlocked(heroId, costumes[i].CostumeId()), i);
        button->SetSliderView(*this);
        allBtn.push_back(button);
        const auto rect = thumbnail->GetComponent<Engine::UiRect>();
        introImages.push_back(rect);
        // Thumbnails stand one Step apart: with the default width of 150 and the gap of 30 they
        // start at 0, 180, 360 and so on.
        if (rect) rect->SetAnchoredPosition(Engine::Vec2{Step() * static_cast<float>(i), 0});
        thumbnail->GetTransform().SetLocalScale(Engine::Vec2{i == pageCount ? maxScale : minScale});
    }
    isInit = true;
}

void SliderView::OnFrame(float dt) {
    if (!isInit) return;
    // Each frame starts from the offset the last one reached, so the factor bites into a shrinking
    // gap. With frames of 0.1 s the factors are 0.3, 0.6 and 0.9, and a gap of 180 shrinks to 126,
    // 50.4 and about 5.
    lerpTimer += dt;
    // A glide of a third of a second towards the page.
    if (lerpTimer < GLIDE_SECONDS)
        screenPosition = lastScreenPosition = Engine::Lerp(lastScreenPosition, -lerpPage, 3 * lerpTimer);
    for (int i = 0; i < static_cast<int>(allBtn.size()); ++i) {
        const auto& rect = introImages[i];
        if (!rect || !allBtn[i]) continue;
        rect->SetAnchoredPosition(Engine::Vec2{screenPosition + Step() * static_cast<float>(i) + 1, 0});
        auto& transform = rect->GetTransform();
        const float target = i == pageCount ? maxScale : minScale;
        // The factor is capped at 1, which a frame of 0.2 s or longer reaches; a frame of 0.02 s
        // closes a tenth of the gap.
        transform.SetLocalScale(Engine::Lerp(transform.LocalScale(), Engine::Vec2{target}, std::min(1.0f, 5 * dt)));
        allBtn[i]->Avatar().SetColor(i == pageCount ? displayColor : undisplayColor);
    }
}

bool SliderView::WantsDrag(const Engine::Pointer& pointer) const {
    return std::abs(pointer.position.x - pointer.pressPosition.x) > 4;
}

void SliderView::OnPointerDown(const Engine::Pointer& pointer) {
    canSwipe = true;
    mousePositionStartX = pointer.position.x;
    dragAmount = 0;
}

void SliderView::OnDragBegin(const Engine::Pointer& pointer) {
    // A drag that starts on a thumbnail reaches the strip only here, so the press is taken from the pointer.
    canSwipe = true;
    mousePositionStartX = pointer.pressPosition.x;
    dragAmount = 0;
}

void SliderView::OnDrag(const Engine::Pointer& pointer) {
    if (!canSwipe) return;
    mousePositionEndX = pointer.position.x;
    dragAmount = pointer.position.x - mousePositionStartX;
    // The strip follows the finger until the drag is long enough to turn a page.
    screenPosition = lastScreenPosition + dragAmount;
    // Turning the page clears canSwipe, so the rest of the same drag is ignored and one drag turns
    // one page at most.
    if (std::abs(dragAmount) > static_cast<float>(swipeThrustHold)) {
        canSwipe = false;
        lastScreenPosition = screenPosition;
        OnSwipeComplete();
    }
}

void SliderView::OnDragEnd(const Engine::Pointer& /*pointer*/) {
    // Restarting the timer glides the strip back to lerpPage, which a short drag has not changed.
    // After a page turn the glide is already running and is left alone.
    if (std::abs(dragAmount) < static_cast<float>(swipeThrustHold)) lerpTimer = 0;
    canSwipe = false;
}

void SliderView::OnPointerUp(const Engine::Pointer& /*pointer*/) {
    canSwipe = false;
}

void SliderView::OnSwipeComplete() {
    lastScreenPosition = screenPosition;
    if (allBtn.empty()) {
        lerpTimer = 0;
        return;
    }
    const int last = static_cast<int>(allBtn.size()) - 1;
    // A positive drag goes back a page, a negative one goes forward, held between 0 and last: with
    // five thumbnails, a negative drag on page 4 stays on 4.
    pageCount = dragAmount > 0 ? std::max(pageCount - 1, 0) : std::min(pageCount + 1, last);
    lerpTimer = 0;
    lerpPage = Step() * static_cast<float>(pageCount);
    skinCharacterUI->SelectSkin(pageCount, false);
    ActiveBorderBtn();
}

void SliderView::GotoPage(int page) {
    pageCount = page;
    lastScreenPosition = screenPosition;
    lerpTimer = 0;
    lerpPage = Step() * static_cast<float>(page);
    ActiveBorderBtn();
}

void SliderView::SelectSkinByIndex(int index) {
    skinCharacterUI->SelectSkin(index, true);
}

void SliderView::ActiveBorderBtn() {
    for (const auto& button : allBtn)
        if (button) button->EnableBorder(false);
    // GotoPage takes its page unclamped; an index outside the list leaves the borders off.
    if (pageCount < 0 || pageCount >= static_cast<int>(allBtn.size())) return;
    allBtn[pageCount]->EnableBorder(true);
    // This reorders siblings in the scene, not allBtn, so index and page still agree.
    allBtn[pageCount]->Owner().SetAsLastSibling();
}

}  // namespace XLQ::Entry::Heroes
