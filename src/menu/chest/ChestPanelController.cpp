/*
 * Runs the chest screen: it shows prices, key stocks and the free chest's timer, and carries out
 * the openings. Enabling the screen refreshes all three, and disabling it stops the timer. A paid
 * opening checks the bag, then the price, then draws the gear, stores it, charges for it and shows
 * it, and finally refreshes the keys. The video opening splits in two: OpenFreeChest starts the ad
 * and OnFreeChestVideoFinished grants the gear. The countdown is a routine that writes the timer
 * label once a second until the free chest is available.
 */
#include "menu/chest/ChestPanelController.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "core/util/TimeHelper.h"
#include "core/widgets/AmountText.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/items/GearChestConfig.h"
#include "data/items/GearItemCreator.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/rewards/RewardDataManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"
#include "menu/chest/ChestRateInfoPanel.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "online/AdsManager.h"

namespace XLQ::Entry::Chest {

namespace {

// The four helpers here look up their manager or config at each call, so this code holds no
// reference to them between uses.
Data::PlayerResourceManager& Resources() {
    return Data::DataManager::Instance().PlayerResourceManager();
}
Data::RewardDataManager& Timed() {
    return Data::DataManager::Instance().RewardDataManager();
}
const Data::GearChestConfig& Config() {
    return *ConfigAssetRegistry::GearChestConfig();
}
const Data::GearItemCreator& Creator() {
    return *ConfigAssetRegistry::GearItemCreator();
}

// Length of the whole fade, which PlayOpenEffect divides evenly among its steps.
constexpr float EFFECT_SECONDS = 0.6f;

}  // namespace

void ChestPanelController::Describe(Engine::Fields& fields) {
    fields.Required("txtFreeChestTimer", txtFreeChestTimer)
        .Required("bronzeKeyView", bronzeKeyView)
        .Required("goldenKeyView", goldenKeyView)
        .Required("chestRateInfoPanel", chestRateInfoPanel)("freeChestEffect", freeChestEffect)(
            "specialChestEffect", specialChestEffect)("txtFreeKeyPrice", txtFreeKeyPrice)(
            "txtOneKeyPrice", txtOneKeyPrice)("txtOneGemPrice", txtOneGemPrice)("txtTenKeyPrice", txtTenKeyPrice)(
            "txtTenGemPrice", txtTenGemPrice);
    fields.Action("OpenFreeChest", this, &ChestPanelController::OpenFreeChest);
    fields.Action("OpenOneSpecialChest", this, &ChestPanelController::OpenOneSpecialChest);
    fields.Action("OpenMultiSpecialChest", this, &ChestPanelController::OpenMultiSpecialChest);
    fields.Action("OpenChestRateInfo", this, &ChestPanelController::OpenChestRateInfo);
}

void ChestPanelController::OnEnabled() {
    ShowPrices();
    ShowKey();
    ShowBtnVideoChest();
}

void ChestPanelController::OnDisabled() {
    // OnEnabled starts the count afresh through ShowBtnVideoChest, so nothing needs to be kept for
    // the next opening of the screen.
    countdown.Stop();
    chestRateInfoPanel->SetActive(false);
    // A flash still lit when the screen closes would otherwise be there when it opens again.
    for (const auto& effect : {freeChestEffect, specialChestEffect})
        if (effect) effect->SetActive(false);
}

void ChestPanelController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void ChestPanelController::ShowPrices() {
    const auto& config = Config();
    // The price texts are optional in the scene, so a null pointer may stand in this table and is
    // skipped below. The flag picks the currency: true for golden keys, false for gems.
    const std::pair<Engine::UiText*, Data::AssetStruct> prices[] = {
        {txtFreeKeyPrice.Get(), config.BronzeChestPrice()},
        {txtOneKeyPrice.Get(), config.SpecialChestOnePrice(true)},
        {txtOneGemPrice.Get(), config.SpecialChestOnePrice(false)},
        {txtTenKeyPrice.Get(), config.SpecialChestTenPrice(true)},
        {txtTenGemPrice.Get(), config.SpecialChestTenPrice(false)},
    };
    for (const auto& [text, price] : prices)
        if (text) text->SetText(UI::AmountText(price.Value()));
}

// The prices serve only to name the key's type and id. The number shown is the player's stock, so
// this must run again after each opening that spends keys.
void ChestPanelController::ShowKey() {
    const auto bronze = Config().BronzeChestPrice();
    const auto golden = Config().SpecialChestOnePrice(true);
    bronzeKeyView->ShowAssetIcon(bronze.AssetType(), bronze.AssetId(),
                                 Resources().GetAsset(bronze.AssetType(), bronze.AssetId()), "", false);
    goldenKeyView->ShowAssetIcon(golden.AssetType(), golden.AssetId(),
                                 Resources().GetAsset(golden.AssetType(), golden.AssetId()), "", false);
}

void ChestPanelController::ShowBtnVideoChest() {
    // Stopped first so that two countdowns never write the same label, as this method runs again
    // after each free chest.
    countdown.Stop();
    if (Timed().IsAvailableFreeChest()) {
        txtFreeChestTimer->SetText(std::string(FREE_LABEL));
        return;
    }
    // The handle is kept so that OnDisabled and the next call can stop the routine.
    if (IsLive()) countdown = StartRoutine(Countdown());
}

std::string ChestPanelController::FormatSpan(long long seconds) {
    // A moment already past reads 00:00:00 rather than negative parts.
    seconds = std::max(seconds, 0LL);
    constexpr long long day = 24 * 3600;
    const auto rest = seconds % day;
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, so "01:02:05". 90000 seconds
    // leave 3600 after the whole day and read "1.01:00:00".
    const auto clock = fmt::format("{:02}:{:02}:{:02}", rest / 3600, rest / 60 % 60, rest % 60);
    return seconds >= day ? fmt::format("{}.{}", seconds / day, clock) : clock;
}

Engine::Routine ChestPanelController::Countdown() {
    // The same hour tomorrow, cut back to the start of its day, is the next midnight: from 22:30
    // today it gives 00:00 tomorrow.
    auto midnight = TimeHelper::StartDayOfMoment(TimeHelper::Now() + TimeHelper::ONE_DAY);
    for (;;) {
        // Read from the clock at each step, so that the count stays true when the device's clock moves. A part of a
        // second still to go counts as a second, so that 0 means midnight has come.
        auto timeLeft = std::chrono::ceil<std::chrono::seconds>(midnight - TimeHelper::Now()).count();
        // A video that loads while the count runs frees the day's chest at once, not at midnight. The check is made
        // here rather than by starting the button afresh: this routine must not stop itself.
        if (Timed().IsAvailableFreeChest()) {
            txtFreeChestTimer->SetText(std::string(FREE_LABEL));
            co_return;
        }
        if (timeLeft <= 0) {
            // A video that is not ready by then gets a count to the following midnight.
            midnight = TimeHelper::StartDayOfMoment(TimeHelper::Now() + TimeHelper::ONE_DAY);
            timeLeft = std::chrono::ceil<std::chrono::seconds>(midnight - TimeHelper::Now()).count();
        }
        txtFreeChestTimer->SetText(FormatSpan(timeLeft));
        // Real seconds: the menu keeps counting whatever time scale a stage left behind.
        co_await Engine::RealSeconds(1);
    }
}

bool ChestPanelController::HasRoom(int slots) {
    // The slots are asked for before any price or draw, so each caller can simply return on false
    // with nothing to undo.
    if (Resources().IsInventoryAvailableSlots(slots)) return true;
    EntryController::Instance()->MainMenuController().OpenExpandInventoryPanel(nullptr, false);
    return false;
}

void ChestPanelController::OpenFreeChest(bool useKey) {
    if (!HasRoom(1)) return;
    if (useKey) {
        // The key path doesn't touch the day's stamp, so opening with a key leaves the video chest
        // as it was.
        const auto price = Config().BronzeChestPrice();
        if (!Resources().IsAssetAvailable(price, true)) return ScreenCover::ShowToast(std::string(NOT_ENOUGH));
        const auto gear = Creator().GetOneGearItemFromChest(true);
        Resources().GainGearItem(gear);
        Resources().ConsumeAsset(price);
        PlayOpenEffect(freeChestEffect.Get());
        ScreenCover::ShowClaimRewardsPanel({gear->GetAssetStructForm()}, false);
        return ShowKey();
    }
    // Both are needed: an ad ready to play and the day's chest still unopened.
    if (!AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS) || !Timed().IsAvailableFreeChest())
        return ScreenCover::ShowToast(std::string(NOT_AVAILABLE));
    AdsManager::ShowVideoRewardedAds(
        AdsManager::VIDEO_REWARD_ADS,
        [self = Engine::Ref<ChestPanelController>(this)] {
            // The ad ends long after this call has returned, and the screen may be gone by then,
            // so the reference is tested first.
            if (self) self->OnFreeChestVideoFinished();
        },
        [] { ScreenCover::ShowToast(std::string(VIDEO_FAILED)); }, nullptr);
}

void ChestPanelController::OnFreeChestVideoFinished() {
    // The video was watched to its end: the chest is earned, even if the bag filled up while it played.
    const auto gear = Creator().GetOneGearItemFromChest(true);
    Resources().GainGearItem(gear);
    // The stamp must be set before ShowBtnVideoChest below, which asks again whether the free
    // chest is available and picks the label or the countdown from the answer.
    Timed().SetTimeOpenFreeChest(TimeHelper::Now());
    PlayOpenEffect(freeChestEffect.Get());
    ScreenCover::ShowClaimRewardsPanel({gear->GetAssetStructForm()}, false);
    ShowKey();
    ShowBtnVideoChest();
}

void ChestPanelController::OpenOneSpecialChest(bool useKey) {
    if (!HasRoom(1)) return;
    // One price object is used for both the check and the charge, so what is tested is exactly
    // what is taken.
    const auto price = Config().SpecialChestOnePrice(useKey);
    if (!Resources().IsAssetAvailable(price, true)) return ScreenCover::ShowToast(std::string(NOT_ENOUGH));
    const auto gear = Creator().GetOneGearItemFromChest(false);
    Resources().GainGearItem(gear);
    Resources().ConsumeAsset(price);
    PlayOpenEffect(specialChestEffect.Get());
    ScreenCover::ShowClaimRewardsPanel({gear->GetAssetStructForm()}, false);
    ShowKey();
}

void ChestPanelController::OpenMultiSpecialChest(bool useKey) {
    // Room for all ten is required up front: with nine free places nothing is drawn, and the bag's
    // expansion is offered instead.
    if (!HasRoom(MULTI_SLOTS)) return;
    const auto price = Config().SpecialChestTenPrice(useKey);
    if (!Resources().IsAssetAvailable(price, true)) return ScreenCover::ShowToast(std::string(NOT_ENOUGH));
    const auto gears = Creator().GetGearItemsFromSpecialChestMulti();
    Resources().GainGearItems(gears);
    Resources().ConsumeAsset(price);
    PlayOpenEffect(specialChestEffect.Get());
    ScreenCover::ShowClaimRewardsPanel(Data::ItemDatabase::GetAssetStructsFromGearItemsData(gears), false);
    ShowKey();
}

void ChestPanelController::OpenChestRateInfo() {
    auto& panel = *chestRateInfoPanel;
    panel.SetActive(true);
    // Lets the back press close the pop-up. The handler holds a reference that it tests, as the
    // panel may be destroyed before the press comes.
    ApplicationHandler::AddBackPressListenner(
        [ref = Engine::Ref<ChestRateInfoPanel>(&panel)] {
            if (ref) ref->SetActive(false);
        },
        panel.Owner());
}

void ChestPanelController::PlayOpenEffect(Engine::SceneObject* effect) {
    if (!effect || !IsLive()) return;
    // The effect is passed as a parameter, not captured. Parameters are copied into the
    // coroutine's frame, while captures would die with this temporary lambda at the end of the
    // statement, before the routine resumes.
    StartRoutine([](Engine::Ref<Engine::SceneObject> flash) -> Engine::Routine {
        flash->SetActive(true);
        const auto group = flash->GetComponent<Engine::UiGroup>();
        constexpr int steps = 12;
        for (int i = steps; i > 0; --i) {
            // Tested again at each step because the object can be destroyed while the routine
            // waits.
            if (!flash) co_return;
            // Alpha falls from 12/12 to 1/12 in steps of 0.6 / 12 = 0.05 seconds, then the object
            // is hidden. Without a UiGroup it stays at full strength for the same time.
            if (group) group->SetAlpha(static_cast<float>(i) / steps);
            co_await Engine::Seconds(EFFECT_SECONDS / steps);
        }
        if (flash) flash->SetActive(false);
    }(effect));
}

}  // namespace XLQ::Entry::Chest
