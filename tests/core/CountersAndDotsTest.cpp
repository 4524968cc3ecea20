/*
 * Checks two widgets fed by the event dispatcher: a counter showing how much of one asset is
 * owned, and a notification dot. The tests usually change the player's data quietly and then
 * dispatch an event by hand, which separates the change from the event that makes a widget read
 * it. Until such an event arrives the widget keeps its old state, though a counter also catches up
 * when it is enabled.
 */
#include "core/events/EventDispatcher.h"
#include "core/widgets/AssetShower.h"
#include "core/widgets/Notification.h"
#include "data/DataManager.h"
#include "data/quests/DailyQuestManager.h"
#include "data/resources/AssetEvents.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "support/EngineTest.h"

using namespace Engine;
using GameEvent::EventDispatcher;

namespace {

class CountersAndDots : public EngineTest {
protected:
    CountersAndDots()
        : EngineTest(ComponentTypes()
                         .Add<AssetShower>("AssetShower")
                         .Add<Button>("Button")
                         .Add<XLQ::Notification::Notification>("Notification")
                         .Add<UiImage>("UiImage")
                         .Add<UiRect>("UiRect")
                         .Add<UiText>("UiText")) {}

    // Keeps the event's own type, because listeners are registered by event type.
    static void Dispatch(const auto& event) { EventDispatcher::Instance().Dispatch(event); }
    static XLQ::Data::PlayerResourceManager& Stock() {
        return XLQ::Data::DataManager::Instance().PlayerResourceManager();
    }
    /// Changes the gold quietly, as a batch of gains does before it announces them.
    static void Gain(int gold) { Stock().GainAsset({AssetType::Asset, 1, gold}, false, false); }
};

TEST_F(CountersAndDots, ACounterFollowsItsOwnAssetAndEveryCallToRefreshAll) {
    const auto counter = Template::Load("UI/AssetCounter").Instantiate();
    UiText& amount = *counter->Find("Amount")->GetComponent<UiText>();
    const std::string start = amount.Text();

    // Gains whatever is missing to reach exactly 12500: with 200 in stock it would add 12300.
    Gain(12500 - Stock().GetAsset(AssetType::Asset, 1));
    // The first event names another asset, and the second names the gold but has its third
    // argument off. The counter needs both its own asset and that flag.
    Dispatch(AssetChangedEvent(AssetType::Asset, 2, true, false));
    Dispatch(AssetChangedEvent(AssetType::Asset, 1, false, false));
    EXPECT_EQ(amount.Text(), start) << "neither is a call for this counter";
    Dispatch(AssetChangedEvent(AssetType::Asset, 1, true, false));
    EXPECT_EQ(amount.Text(), "12,500");

    Gain(500);
    counter->SetActive(false);
    // The last argument calls on all counters whatever asset is named, but this one is inactive.
    // It shows the extra 500 once it is enabled, with no further event.
    Dispatch(AssetChangedEvent(AssetType::Asset, 2, false, true));
    EXPECT_EQ(amount.Text(), "12,500") << "a hidden counter hears nothing";
    counter->SetActive(true);
    EXPECT_EQ(amount.Text(), "13,000");
}

TEST_F(CountersAndDots, AWarningFlashesTheCounterRedAndStartsAgainWhenRepeated) {
    const auto counter = Template::Load("UI/AssetCounter").Instantiate();
    UiText& amount = *counter->Find("Amount")->GetComponent<UiText>();
    const Color normal = amount.GetColor();

    Dispatch(AssetInvaidWarning(AssetType::Item, 1));
    Step();
    EXPECT_EQ(amount.GetColor(), normal) << "a warning about another asset";

    Dispatch(AssetInvaidWarning(AssetType::Asset, 1));
    RunFor(0.05f);
    EXPECT_GT(amount.GetColor().r - amount.GetColor().g, 0.5f);
    RunFor(0.15f);
    // Arrives about 0.2 seconds into the first flash. After another 0.2 the text is still
    // coloured, and 0.1 later it is normal: a flash lasts less than 0.3 seconds, so the first one
    // alone would already have ended by the earlier check.
    Dispatch(AssetInvaidWarning(AssetType::Asset, 1));
    RunFor(0.2f);
    EXPECT_NE(amount.GetColor(), normal) << "the second flash has five passes of its own";
    RunFor(0.1f);
    EXPECT_EQ(amount.GetColor(), normal);
}

TEST_F(CountersAndDots, ATapOnACounterAsksForTheShopOnItsAsset) {
    const auto counter = Template::Load("UI/AssetCounter").Instantiate();
    std::vector<int> asked;
    // Collects ids in a list, so the comparison also shows that one tap raises exactly one event.
    EventDispatcher::Instance().AddListener<AssetBuyClickedEvent>(
        this, [&](const AssetBuyClickedEvent& event) { asked.push_back(event.AssetId()); });
    counter->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(asked, std::vector<int>{1});
}

TEST_F(CountersAndDots, ADotTestsAgainOnEveryRefreshButOnlyOnNoticesOfItsOwnKind) {
    const auto button = Spawn(R"(
Notification: {notifyType: DailyQuest, notifyDot: Dot}
children: {Dot: {}})");
    SceneObject& dot = *button->Find("Dot");
    EXPECT_FALSE(dot.IsActiveSelf());

    // The amount is large enough to meet the quest, so the dot's condition holds from here on. It
    // stays hidden all the same, because nothing has yet asked this dot to test again.
    XLQ::Data::DataManager::Instance().DailyQuestManager().GainQuestProcess(XLQ::Data::Quest::QuestId::KillEnemy,
                                                                            100000);
    Dispatch(XLQ::Notification::NotifyEvent(XLQ::Notification::NotifyType::VideoReward));
    EXPECT_FALSE(dot.IsActiveSelf());
    Dispatch(XLQ::Notification::NotifyEvent(XLQ::Notification::NotifyType::DailyQuest));
    EXPECT_TRUE(dot.IsActiveSelf());

    // Hidden by hand so that the next event has a visible effect. That event carries no kind and
    // must reach the dot anyway.
    dot.SetActive(false);
    Dispatch(XLQ::Notification::UpdateDotNotifyEvent{});
    EXPECT_TRUE(dot.IsActiveSelf());
}

}  // namespace
