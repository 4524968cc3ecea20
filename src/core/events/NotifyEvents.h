#pragma once

#include "core/events/IGameEvent.h"
#include "engine/content/EnumNames.h"

namespace XLQ::Notification {

/// What a red dot stands for.
enum class NotifyType { VideoReward, DailyReward, UpgradeCharacterProperty, DailyQuest, FreeGearChest, FreeShopItem };

constexpr auto EnumNames(NotifyType) {
    using enum NotifyType;
    return std::to_array<Engine::Named<NotifyType>>({
        {"VideoReward", VideoReward},
        {"DailyReward", DailyReward},
        {"UpgradeCharacterProperty", UpgradeCharacterProperty},
        {"DailyQuest", DailyQuest},
        {"FreeGearChest", FreeGearChest},
        {"FreeShopItem", FreeShopItem},
    });
}

/// The red dots of one kind must test themselves again.
struct NotifyEvent : GameEvent::Contracts::IGameEvent {
    explicit NotifyEvent(NotifyType type) : notifyType(type) {}

    NotifyType notifyType;
};

/// Every red dot must test itself again.
struct UpdateDotNotifyEvent : GameEvent::Contracts::IGameEvent {};

}  // namespace XLQ::Notification
