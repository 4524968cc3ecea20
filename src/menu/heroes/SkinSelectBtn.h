#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace Engine {
class UiImage;
}

namespace XLQ::Data {
class SkinCharacterConfig;
}

namespace XLQ::Entry::Heroes {

class SliderView;

/// One costume's thumbnail in the strip: its picture, a lock while it is not owned, and the frame of the page shown.
/// A tap goes to its page.
class SkinSelectBtn final : public Engine::Component, public Engine::PointerHandler {
public:
    void Describe(Engine::Fields& fields) override;

    void InitCostumeInfo(const Data::SkinCharacterConfig& config, bool isUnlocked, int index);
    void SetSliderView(SliderView& slider) { sliderView = &slider; }
    void EnableBorder(bool isEnable);

    int Index() const { return myIndex; }
    bool IsUnlocked() const { return isUnlocked; }
    Engine::UiImage& Avatar() const { return *avatar; }

    void OnClick(const Engine::Pointer& pointer) override;

private:
    Engine::Ref<Engine::UiImage> avatar;
    Engine::Ref<Engine::SceneObject> border;
    Engine::Ref<Engine::SceneObject> lockMark;  ///< May be left out.
    Engine::Ref<SliderView> sliderView;
    const Data::SkinCharacterConfig* costumeConfig = nullptr;
    bool isUnlocked = false;
    int myIndex = 0;
};

}  // namespace XLQ::Entry::Heroes
