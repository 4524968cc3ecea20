/*
 * Checks the HUD's views one at a time, each built from a small piece of scene text rather than
 * the whole stage. A view is handed plain numbers or a model made by the test, and the result is
 * read back from the toggles, texts and images that its fields name as children. Views that
 * animate are stepped with `RunFor`, at moments chosen before, during and after the change.
 */
#include "StageFixture.h"
#include "combat/NotImplemented.h"
#include "core/widgets/AssetSlotView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "stage/GameplayModel.h"
#include "stage/hud/GameplayDataView.h"
#include "stage/hud/ScreenBloodView.h"
#include "stage/hud/ViewModules.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;
using XLQ::Story::TargetType;

namespace {

using StageHud = StageTest;

TEST_F(StageHud, TimesShowMinutesAndSecondsAndDropTheHour) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {3600, "00:00"}, {3725, "02:05"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(FormatStageTime(seconds), shown) << seconds;
}

TEST_F(StageHud, ALampIsLitForEachLifeLeft) {
    const auto made = Spawn(R"(
LifeView: {lifeSlots: [A, B, C, D]}
children: {A: {Toggle: {}}, B: {Toggle: {}}, C: {Toggle: {}}, D: {Toggle: {}}}
)");
    auto& view = *made->GetComponent<LifeView>();
    const struct {
        int lives;
        // Lamps fill from the first slot on, and more lives than slots, here 5 for 4, simply light
        // them all.
        std::vector<bool> lit;
    } cases[] = {{2, {true, true, false, false}}, {0, {false, false, false, false}}, {5, {true, true, true, true}}};
    for (const auto& [lives, lit] : cases) {
        view.UpdatePlayerLifeView(lives);
        std::vector<bool> shown;
        // The slots are read in the order given in `lifeSlots`, so the list compares position by
        // position.
        for (const char* slot : {"A", "B", "C", "D"}) shown.push_back(made->Find(slot)->GetComponent<Toggle>()->IsOn());
        EXPECT_EQ(shown, lit) << lives << " lives";
    }
    EXPECT_THROW(view.SetSiblingIndex(0), Combat::NotImplementedError) << "only mission lines move";
}

TEST_F(StageHud, AStoryStageShowsALineForEachOfItsTargetsOnly) {
    // The lines start inactive, and "--" marks text that no view has written yet, which tells an
    // untouched line from an updated one.
    const auto made = Spawn(R"(
GameplayDataView: {timeView: Time, killView: Kills, soulView: Souls, tokenView: Tokens}
children:
  Time: {active: false, TimeView: {timerText: Clock}, children: {Clock: {UiText: {text: "--"}}}}
  Kills: {active: false, KillView: {missionKillsText: Text}, children: {Text: {UiText: {}}}}
  Souls: {active: false, SoulView: {missionSoulText: Text}, children: {Text: {UiText: {text: "--"}}}}
  Tokens: {active: false, TokenView: {missionTokenText: Text}, children: {Text: {UiText: {}}}}
)");
    // Made on its own, without a stage, since the view takes all it shows from the model it is
    // handed.
    GameplayModel model;
    model.SetMissionTargets({{TargetType::Kills, 10}, {TargetType::Token, 3}});
    made->GetComponent<GameplayDataView>()->UpdateViewOnStart(model);
    const auto line = [&](const char* path) { return made->Find(path); };
    EXPECT_TRUE(line("Kills")->IsActive());
    EXPECT_EQ(line("Kills/Text")->GetComponent<UiText>()->Text(), "0/10");
    EXPECT_TRUE(line("Tokens")->IsActive());
    EXPECT_EQ(line("Tokens/Text")->GetComponent<UiText>()->Text(), "0/3");
    EXPECT_FALSE(line("Souls")->IsActiveSelf()) << "a target the stage lacks keeps its line as authored";
    EXPECT_EQ(line("Souls/Text")->GetComponent<UiText>()->Text(), "--");
    EXPECT_FALSE(line("Time")->IsActiveSelf());
    // The clock's text is set although its line stays hidden, as time is no target here.
    EXPECT_EQ(line("Time/Clock")->GetComponent<UiText>()->Text(), "00:00") << "the clock starts at the time passed";
}

TEST_F(StageHud, TheLootRowGrowsASlotForEachStackAndFitsItsWidth) {
    const auto made = Spawn(R"(
LootItemsView: {slotParent: Row, assetSlotView: Stage/Hud/LootSlot, isUpdateSizeView: true, sizePerSlotView: 60}
children: {Row: {UiRect: {size: [10, 56]}}}
)");
    auto& view = *made->GetComponent<LootItemsView>();
    GameplayModel model;
    for (const auto& loot : std::vector<Data::AssetStruct>{
             {AssetType::Asset, 1, 40}, {AssetType::Item, 3, 2}, {AssetType::Asset, 1, 10}, {AssetType::Item, 7, 1}})
        model.AddLootedItem(loot);
    // Four pickups make three stacks, because both of kind Asset with id 1 merge: 40 + 10 gives
    // the 50 read from the first slot.
    view.UpdateLootItemsView(model.LootItems());
    EXPECT_EQ(view.SlotCount(), 3) << "gold picked up twice is one stack";
    // The authored width of 10 is replaced to fit the slots, while the height of 56 is kept.
    EXPECT_EQ(made->Find("Row")->GetComponent<UiRect>()->OwnSize(), Vec2(248, 56));
    EXPECT_EQ(view.GetSlotView(0).Owner().Find("Amount")->GetComponent<UiText>()->Text(), "50");
}

TEST_F(StageHud, HitsInQuickSuccessionFlashOnceAndItFadesFromTheLast) {
    const auto made = Spawn("ScreenBloodView: {imgBlood: Rim}\nchildren: {Rim: {UiImage: {}}}");
    auto& blood = *made->GetComponent<ScreenBloodView>();
    auto& rim = *made->Find("Rim");
    // Lets the view start, which is when it hides the rim.
    Step();
    EXPECT_FALSE(rim.IsActiveSelf()) << "hidden as the stage starts";
    // The hits come at 0, 0.09 and 0.18 s, and the loop ends 0.09 s after the last.
    for (int hit = 0; hit < 3; ++hit) {
        blood.DoBlood();
        RunFor(0.09f);
    }
    const auto alpha = [&] { return rim.GetComponent<UiImage>()->GetColor().a; };
    // Now 0.29 s after the last hit but 0.47 s after the first: the rim would already be fading if
    // the 0.3 s hold were not restarted by each hit.
    RunFor(0.2f);
    EXPECT_EQ(alpha(), 1) << "held 0.3 s after the last hit";
    // At 0.64 s after the last hit the fade is under way; the wide bounds avoid depending on the
    // exact frame.
    RunFor(0.35f);
    EXPECT_GT(alpha(), 0.2f);
    EXPECT_LT(alpha(), 0.8f);
    RunFor(0.3f);
    EXPECT_FALSE(rim.IsActiveSelf());
}

TEST_F(StageHud, TheHealthBarGlidesToItsShareInAFifthOfASecond) {
    const auto made = Spawn(R"(
HealthBar: {progress: Fill, label: Label}
children: {Fill: {UiImage: {fill: Right}}, Label: {UiText: {}}}
)");
    auto& bar = *made->GetComponent<HealthBar>();
    auto& fill = *made->Find("Fill")->GetComponent<UiImage>();
    // 250 of 1000 is a share of 0.25. The label changes at once, while the fill glides down from
    // full.
    bar.UpdatePlayerHealthView(250, 1000);
    EXPECT_EQ(made->Find("Label")->GetComponent<UiText>()->Text(), "250 / 1000");
    RunFor(0.1f);
    EXPECT_GT(fill.FillAmount(), 0.25f);
    EXPECT_LT(fill.FillAmount(), 1);
    // Brings the total to 0.25 s, past the 0.2 s glide, so the fill has to rest exactly on its
    // share.
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.25f);
}

}  // namespace
