/*
 * Shows or hides a dot according to one test, chosen by notifyType and put to the data managers.
 * Nothing is cached: enabling, a general update event and an event of the same kind all lead to
 * UpdateNotiStatus, which asks again. Events are heard only while the component is enabled, so
 * OnEnabled tests once itself.
 */
#include "core/widgets/Notification.h"

#include "core/events/EventDispatcher.h"
#include "core/util/TimeHelper.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/quests/DailyQuestManager.h"
#include "data/rewards/RewardDataManager.h"
#include "data/shop/ShopItemDataManager.h"
#include "engine/content/Fields.h"

using GameEvent::EventDispatcher;

namespace XLQ::Notification {

void Notification::Describe(Engine::Fields& fields) {
    fields("notifyType", notifyType).Required("notifyDot", notifyDot);
}

void Notification::OnEnabled() {
    UpdateNotiStatus();
    auto& events = EventDispatcher::Instance();
    events.AddListener<NotifyEvent>(this, &Notification::Handler);
    events.AddListener<UpdateDotNotifyEvent>(this, &Notification::UpdateNotiStatus);
}

void Notification::OnDisabled() {
    auto& events = EventDispatcher::Instance();
    if (events.Disposed()) return;
    events.RemoveListener<NotifyEvent>(this, &Notification::Handler);
    events.RemoveListener<UpdateDotNotifyEvent>(this, &Notification::UpdateNotiStatus);
}

void Notification::Handler(const NotifyEvent& event) {
    // The event only says which kind may have changed; the answer still comes from the managers.
    if (event.notifyType == notifyType) UpdateNotiStatus();
}

void Notification::UpdateNotiStatus(const UpdateDotNotifyEvent&) {
    // The dot must be an object other than the one that holds this component, since hiding its own
    // object would disable it and end its listening.
    notifyDot->SetActive(IsAvailableToNoti());
}

bool Notification::IsAvailableToNoti() const {
    auto& data = Data::DataManager::Instance();
    switch (notifyType) {
        case NotifyType::VideoReward:
            return data.RewardDataManager().IsAvailableVideoReward();
        case NotifyType::DailyReward: {
            const auto& rewards = data.RewardDataManager();
            return rewards.IsDailyRewardAvailable(rewards.TheNexDailyRewardDay(), TimeHelper::Now());
        }
        case NotifyType::UpgradeCharacterProperty: {
            auto& heroes = data.HeroDataManager();
            // Only the selected hero is tested; an upgrade open to another hero does not light the
            // dot.
            return heroes.IsAvailableToUpgrade(heroes.GetSelectedHeroId());
        }
        case NotifyType::DailyQuest:
            return data.DailyQuestManager().IsAvailableToAcquire();
        case NotifyType::FreeGearChest:
            return data.RewardDataManager().IsAvailableFreeChest();
        case NotifyType::FreeShopItem:
            return data.ShopItemDataManager().IsAvailableFreeShopItem();
    }
    // Reached only by a value without a case above, which then shows no dot. A new kind needs its
    // own case.
    return false;
}

}  // namespace XLQ::Notification
