#pragma once

#include <array>
#include <string_view>

namespace XLQ::Data {

/// Every save file: what a sign-out deletes, whether or not its manager has been made.
inline constexpr auto SAVE_FILES = std::to_array<std::string_view>({
    "StoryData.binary",
    "WeaponDataNew.binary",
    "DailyQuestData.binary",
    "RewardData.binary",
    "ShopItemData.binary",
    "TowerData.binary",
    "UserData.binary",
    "SettingData.binary",
    "PlayerResource.binary",
    "CharacterData.binary",
    "SkinChatacterData.binary",
});

}  // namespace XLQ::Data
