/*
 * Checks what a tower floor pays on its first clear and what can be obtained there. Listed turns
 * the stacks into one line of text, so a single comparison covers kinds, amounts and order.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/tower/TowerRewardConfig.h"

namespace {

using XLQ::Entry::Tower::TowerRewardConfig;

std::string Listed(const std::vector<XLQ::Data::AssetStruct>& stacks) {
    std::string text;
    for (const auto& stack : stacks) {
        // Items print their id. Whatever else is not gold is printed as gems.
        const bool isGold = stack.AssetId() == ResourceConfig::GOLD_ID;
        const auto name = stack.AssetType() == AssetType::Item ? std::to_string(stack.AssetId())
                          : isGold                             ? "gold"
                                                               : "gems";
        text += fmt::format("{}{}:{}", text.empty() ? "" : " ", name, stack.Value());
    }
    return text;
}

TEST(TowerRewards, FollowTheFloorsLastDigit) {
    const struct {
        // The digit picks the set of items: 3 and 6 share one, 4 and 7 another, while 5 and 0 give
        // gems. Obtainable gold is 1000 for each ten floors begun, so floor 17 gives 2000. A floor
        // below zero gives nothing, and in the last row ten times the floor is held at 2147483647.
        int floor;
        const char *firstClear, *obtainable;
    } cases[] = {
        {3, "1:3 2:3 3:3 10:3", "gold:1000 1:3 2:3 3:3 10:3"},
        {4, "4:3 5:3 6:3 11:3", "gold:1000 4:4 5:4 6:4 11:4"},
        {5, "gems:2 7:6 9:6", "gems:5 7:25 9:25"},
        {10, "gems:2 7:9 9:9", "gems:20 7:100 9:100"},
        {15, "gems:3 7:6 9:6", "gems:10 7:75 9:75"},
        {17, "4:3 5:3 6:3 11:3", "gold:2000 4:17 5:17 6:17 11:17"},
        {20, "gems:4 7:12 9:12", "gems:30 7:200 9:200"},
        {26, "1:5 2:5 3:5 10:5", "gold:3000 1:26 2:26 3:26 10:26"},
        {40, "gems:8 7:24 9:24", "gems:50 7:400 9:400"},
        {-3, "", ""},
        {1'000'000'000, "gems:200000000 7:600000000 9:600000000", "gems:1000000010 7:2147483647 9:2147483647"},
    };
    for (const auto& [floor, firstClear, obtainable] : cases) {
        EXPECT_EQ(Listed(TowerRewardConfig::GetClearReward(floor)), firstClear) << "floor " << floor;
        EXPECT_EQ(Listed(TowerRewardConfig::GetObtainableItems(floor)), obtainable) << "floor " << floor;
    }
}

}  // namespace
