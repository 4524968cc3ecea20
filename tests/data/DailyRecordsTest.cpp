/*
 * Drives the records that depend on the day: quests, login rewards, videos, the free chest and the
 * shop. The managers come from Hub, while the tests decide what time it is, either by moving the
 * clock or by passing a moment in. Links stands in for the ad service, and a test that needs ads
 * has to switch them on itself.
 */
#include "RecordsTest.h"
#include "data/quests/DailyQuestConfig.h"
#include "data/quests/DailyQuestManager.h"
#include "data/rewards/DailyLoginRewardConfig.h"
#include "data/rewards/RewardDataManager.h"
#include "data/rewards/VideoRewardConfig.h"
#include "data/shop/ShopItemDataManager.h"
#include "data/shop/ShopSlotItemConfig.h"

namespace {

using namespace XLQ::Data;
using namespace std::chrono_literals;
using Engine::DateTime;
using Quest::QuestId;
using DailyRecords = RecordsTest;

TEST_F(DailyRecords, ComingBackResetsTheQuestsOfAPastDayOrWeek) {
    const struct {
        DateTime moment;
        int daily, weekly;
    } returns[] = {
        {{2026, 1, 5, 23, 59}, 1, 1},   {{2026, 1, 6}, 0, 2},
        {{2026, 1, 10, 23}, 0, 3},      {DateTime(2026, 1, 11) + 500ms, 0, 0},  // Within Sunday's first second.
        {{2026, 1, 11, 0, 0, 2}, 1, 1}, {{2026, 2, 9}, 0, 0},
    };
    auto& quests = Hub().DailyQuestManager();
    for (const auto& row : returns) {
        Hub().GainQuestProcess(QuestId::KillEnemy, 1);
        quests.GainWeekProgress(1);
        // The clock moves while the game is paused, so the reset has to come from resuming. Each
        // turn first adds 1 to both counts: January 6 clears the day but takes the week to 2,
        // Sunday the 11th clears both, and two seconds into that Sunday nothing is cleared again.
        runtime->SetPaused(true);
        SetClock(row.moment);
        runtime->SetPaused(false);
        EXPECT_EQ(quests.GetQuestProcess(QuestId::KillEnemy), row.daily) << &row - returns;
        EXPECT_EQ(quests.GetWeeklyProcess().Process(), row.weekly) << &row - returns;
    }
}

TEST_F(DailyRecords, TheQuestDotShowsOnlyAStepThatCanBeClaimed) {
    const auto& steps = ConfigAssetRegistry::DailyQuestConfig()->GetQuestConfig(QuestId::KillEnemy).Targets();
    auto& quests = Hub().DailyQuestManager();
    quests.GainQuestProcess(QuestId::KillEnemy, steps[0].Target() - 1);
    EXPECT_FALSE(quests.IsAvailableToAcquire());
    quests.GainQuestProcess(QuestId::KillEnemy, 1);
    EXPECT_TRUE(quests.IsAvailableToAcquire());
    quests.AchieveQuestTarget(QuestId::KillEnemy, 1);
    EXPECT_FALSE(quests.IsAvailableToAcquire());
    // Progress is already above zero, so adding MAX would pass the limit; it has to stop at MAX
    // exactly.
    quests.GainQuestProcess(QuestId::KillEnemy, Amounts::MAX);
    EXPECT_EQ(quests.GetQuestProcess(QuestId::KillEnemy), Amounts::MAX);
    quests.AchieveQuestTarget(QuestId::KillEnemy, static_cast<int>(steps.size()));
    // Claiming step 1 after the last must not take the record back, or later steps would show as
    // claimable again.
    quests.AchieveQuestTarget(QuestId::KillEnemy, 1);
    EXPECT_FALSE(quests.IsAvailableToAcquire());
}

TEST_F(DailyRecords, TheLoginCycleAdvancesOnceADayWhateverTheGaps) {
    auto& rewards = Hub().RewardDataManager();
    DateTime now = TimeHelper::Now();
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        // A claim out of turn has to be ignored, which the next line proves: the right day is
        // still open.
        rewards.ClaimDailyReward(day + 1, now);
        ASSERT_TRUE(rewards.IsDailyRewardAvailable(day, now));
        rewards.ClaimDailyReward(day, now);
        // A second claim at the same moment is ignored too, so the last day claimed stays as it
        // was.
        rewards.ClaimDailyReward(rewards.TheNexDailyRewardDay(), now);
        EXPECT_EQ(rewards.LastDailyRewardDay(), day);
        EXPECT_GT(ConfigAssetRegistry::DailyLoginRewardConfig()->GetLoginReward(day).Value(), 0);
        // The gap grows from one day to seven, and the cycle still moves on by one, from 7 back to
        // 1.
        now = now + day * TimeHelper::ONE_DAY;
    }
}

TEST_F(DailyRecords, VideosAndTheFreeChestNeedAnAdAndRunOut) {
    auto& rewards = Hub().RewardDataManager();
    EXPECT_FALSE(rewards.IsAvailableVideoReward() || rewards.IsAvailableFreeChest());
    Links().isVideoRewardAvailable = [] { return true; };
    // The sixth video is past the daily limit: it isn't offered, and its reward is null.
    for (int video = 1; video <= 6; ++video) {
        EXPECT_EQ(rewards.IsAvailableVideoReward(), video <= 5);
        EXPECT_EQ(ConfigAssetRegistry::VideoRewardConfig()->GetVideoRewardByWatchCount(video) != nullptr, video <= 5);
        rewards.WatchVideoReward(TimeHelper::Now());
    }
    rewards.ResetVideoReward();
    EXPECT_TRUE(rewards.IsAvailableVideoReward());

    // The chest goes by date, not by 24 hours: opened at 23:59, it is free again a minute later.
    rewards.SetTimeOpenFreeChest({2026, 1, 5, 23, 59});
    EXPECT_FALSE(rewards.IsAvailableFreeChest());
    SetClock({2026, 1, 6});
    EXPECT_TRUE(rewards.IsAvailableFreeChest());
}

TEST_F(DailyRecords, ARedrawRestocksTheShopButOnlyTimeFreesTheGift) {
    Hub().ShopItemDataManager().BuyItem(3);
    Hub().ShopItemDataManager().ClaimFreeSlot(0);
    // The sold slot must survive the restart. The shop is fetched again afterwards, and the ads
    // are switched on only then.
    Restart();
    Links().isVideoRewardAvailable = [] { return true; };
    const auto& config = *ConfigAssetRegistry::ShopItemConfig();
    auto& shop = Hub().ShopItemDataManager();
    EXPECT_TRUE(shop.IsSoldSlotIndex(3));

    // One redraw more than the free ones, to show that the count stops at 0.
    for (int i = 0; i <= config.FreeRefreshPerDay(); ++i) shop.RefreshShopByPurchase();
    EXPECT_EQ(shop.FreeRefreshCount(), 0);
    EXPECT_FALSE(shop.IsSoldSlotIndex(3));
    EXPECT_FALSE(shop.IsAvailableFreeShopItem());
    Engine::Clock::Advance(std::chrono::seconds(config.DelayFreeItem() + 1));
    EXPECT_TRUE(shop.IsAvailableFreeShopItem());

    // The gift is claimed again so that the daily refresh has something to free, this time without
    // any wait.
    shop.ClaimFreeSlot(0);
    EXPECT_FALSE(shop.IsTimeToRefreshShop({2026, 1, 5, 23, 59}));
    EXPECT_TRUE(shop.IsTimeToRefreshShop({2026, 1, 6}));
    shop.RefreshShopByDay();
    EXPECT_EQ(shop.FreeRefreshCount(), config.FreeRefreshPerDay());
    EXPECT_TRUE(shop.IsAvailableFreeShopItem());
    // Slot 0 is the gift and costs nothing; every other slot has a price.
    for (const auto& [slot, offer] : shop.GetShopItemSelling()) EXPECT_EQ(offer.itemCost.Value() > 0, slot > 0);
}

TEST_F(DailyRecords, AnOfferThatIsGoneShowsTheFirstOfItsGroup) {
    const auto& config = *ConfigAssetRegistry::ShopItemConfig();
    // Comparing addresses shows that the fallback is the group's own first entry.
    EXPECT_EQ(&config.GetItemInConfig(1, 99), &config.GetItemInConfig(1, 0));
    ExpectError("There is no item by index 99");
}

TEST_F(DailyRecords, EveryCurrencyPackGivesItsBonusForTheOtherCurrency) {
    const auto names = Engine::Content::List("config/ShopPacks");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const auto pack = Engine::Content::Load<Shop::ShopSlotItemConfig>("config/ShopPacks/" + name);
        EXPECT_EQ(pack->TotalAssetGain().Value(), pack->OriginValue() + pack->BonusValue()) << name;
        EXPECT_NE(pack->TotalAssetGain().AssetId(), pack->AssetExchange().AssetId()) << name;
    }
}

}  // namespace
