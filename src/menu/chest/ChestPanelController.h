#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace Engine {
class UiText;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Chest {

class ChestRateInfoPanel;

/// The chest screen. The free chest opens once a calendar day for a rewarded video, or at any time for its bronze
/// key; the special chest draws one piece or ten, for golden keys or gems. Every opening needs room in the gear bag,
/// else the bag's expansion is offered and nothing is drawn or charged. The gear goes into the bag before the price
/// is taken, and then shows in the rewards cover.
///
/// The screen keeps nothing of its own: key stocks, the day's stamp and the bag are the player's records.
class ChestPanelController final : public Engine::Component {
public:
    static constexpr std::string_view FREE_LABEL = "FREE";
    static constexpr std::string_view NOT_ENOUGH = "Not enough resources!";
    static constexpr std::string_view NOT_AVAILABLE = "Video is not available at the moment!";
    static constexpr std::string_view VIDEO_FAILED = "Failed to show video";
    static constexpr int MULTI_SLOTS = 10;

    void Describe(Engine::Fields& fields) override;

    /// The player's bronze and golden keys.
    void ShowKey();
    /// "FREE" while today's chest waits and a video is ready, else the time to the next midnight.
    void ShowBtnVideoChest();

    void OpenFreeChest(bool useKey);
    void OpenOneSpecialChest(bool useKey);
    void OpenMultiSpecialChest(bool useKey);
    void OpenChestRateInfo();
    void SetActive(bool isActive);

    /// Hours, minutes and seconds of two digits; a whole day or more shows the days first, as "1.00:00:00".
    static std::string FormatSpan(long long seconds);

    ChestRateInfoPanel& RatePanel() const { return *chestRateInfoPanel; }
    const Engine::UiText& FreeChestTimer() const { return *txtFreeChestTimer; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowPrices();

    /// Room for `slots` more pieces, or the bag's expansion is offered.
    bool HasRoom(int slots);
    void OnFreeChestVideoFinished();
    void PlayOpenEffect(Engine::SceneObject* effect);
    Engine::Routine Countdown();

    Engine::Ref<Engine::UiText> txtFreeChestTimer;
    Engine::Ref<UI::AssetSlotView> bronzeKeyView;
    Engine::Ref<UI::AssetSlotView> goldenKeyView;
    Engine::Ref<ChestRateInfoPanel> chestRateInfoPanel;
    /// Lit for a moment over the chest that was opened.
    Engine::Ref<Engine::SceneObject> freeChestEffect;
    Engine::Ref<Engine::SceneObject> specialChestEffect;
    /// What each way of opening costs, read from the chest config.
    Engine::Ref<Engine::UiText> txtFreeKeyPrice, txtOneKeyPrice, txtOneGemPrice, txtTenKeyPrice, txtTenGemPrice;
    Engine::RoutineHandle countdown;
};

}  // namespace XLQ::Entry::Chest
