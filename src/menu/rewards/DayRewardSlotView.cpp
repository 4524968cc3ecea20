/*
 * Draws one day of the login cycle and reports a press on it. ShowDayReward stores the day,
 * ShowDayRewardStatus sets the cover, and ClaimLoginReward raises the stored day to the listener,
 * which decides whether anything is paid.
 */
#include "menu/rewards/DayRewardSlotView.h"

#include <fmt/format.h>

#include <stdexcept>
#include "core/config/ConfigAssetRegistry.h"
#include "core/widgets/AssetSlotView.h"
#include "data/rewards/DailyLoginRewardConfig.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Rewards {

void DayRewardSlotView::Describe(Engine::Fields& fields) {
    fields.Required("textDay", textDay)
        .Required("assetSlotView", assetSlotView)
        .Required("claimedCover", claimedCover)("slotOfDay", slotOfDay);
    fields.Action("ClaimLoginReward", this, &DayRewardSlotView::ClaimLoginReward);
}

void DayRewardSlotView::ShowDayReward(int day) {
    assetSlotView->ShowAssetIcon(ConfigAssetRegistry::DailyLoginRewardConfig()->GetLoginReward(day), false);
    // Until this is set, a press reports the described slotOfDay, or 1 by default.
    slotOfDay = day;
    textDay->SetText(fmt::format(fmt::runtime(DAY_FORMAT), day));
}

// Available and pending look alike here; the panel's frame tells them apart. An unknown status
// throws instead of leaving an old cover in place.
void DayRewardSlotView::ShowDayRewardStatus(int status) {
    switch (status) {
        case Data::DailyLoginRewardConfig::DAY_CLAIMED:
            claimedCover->SetActive(true);
            return;
        case Data::DailyLoginRewardConfig::DAY_AVAILABLE:
        case Data::DailyLoginRewardConfig::DAY_PENDING:
            claimedCover->SetActive(false);
            return;
    }
    throw std::logic_error(fmt::format("missing case {}", status));
}

void DayRewardSlotView::ClaimLoginReward() {
    onClaimLoginReward.Raise(slotOfDay);
}

// Read from the cover itself, so it reflects the last status shown and not the saved record.
bool DayRewardSlotView::IsClaimed() const {
    return claimedCover->IsActiveSelf();
}

}  // namespace XLQ::Entry::Rewards
