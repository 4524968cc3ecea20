/*
 * Drives an asset slot built from its UI template through its display calls and reads back what a
 * player would see: the amount and level texts, icon, tick and background. Each test gets a fresh
 * slot, but the calls within a test share it, so a call must also overwrite what the one before it
 * left behind. The amount formatter is checked separately, with no widget involved.
 */
#include "core/widgets/AssetSlotView.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/widgets/AmountText.h"
#include "data/items/ItemDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "support/EngineTest.h"

using namespace Engine;
using XLQ::Data::AssetStruct;
using XLQ::UI::AssetSlotView;

namespace {

class Slot : public EngineTest {
protected:
    Slot()
        : EngineTest(ComponentTypes()
                         .Add<AssetSlotView>("AssetSlotView")
                         .Add<Button>("Button")
                         .Add<Canvas>("Canvas")
                         .Add<RowLayout>("RowLayout")
                         .Add<UiImage>("UiImage")
                         .Add<UiRect>("UiRect")
                         .Add<UiText>("UiText")) {}

    std::string Value() const { return Text("Amount"); }
    std::string Level() const { return Text("Level"); }
    std::string Text(std::string_view path) const { return object->Find(path)->GetComponent<UiText>()->Text(); }
    Sprite Ground() const { return object->GetComponent<UiImage>()->GetSprite(); }
    bool IconShows() const { return object->Find("Icon")->IsActiveSelf(); }

    const XLQ::Data::ItemDatabase& items = *ConfigAssetRegistry::ItemDatabase();
    // Loaded after the base class has received the component types and before `slot`, which refers
    // into this object. Members initialise in declaration order, so moving `slot` above it would
    // dereference an empty reference.
    Ref<SceneObject> object = Template::Load("UI/AssetSlot").Instantiate();
    AssetSlotView& slot = *object->GetComponent<AssetSlotView>();
};

TEST_F(Slot, AStackShowsItsAmountAsPlayersReadIt) {
    // A single piece of gear shows no number, while three of the same gear show "3". An item stack
    // shows its count, and 12500 gains a comma.
    const struct {
        AssetStruct stack;
        const char* value;
    } cases[] = {
        {{AssetType::Asset, 1, 12500}, "12,500"},
        {{AssetType::Item, 7, 3}, "3"},
        {{AssetType::Gear, 3101, 1}, ""},
        {{AssetType::Gear, 3101, 3}, "3"},
    };
    for (const auto& [stack, value] : cases) {
        slot.ShowAssetIcon(stack, true);
        EXPECT_EQ(Value(), value) << value;
        EXPECT_TRUE(IconShows());
        EXPECT_TRUE(object->Find("Tick")->IsActiveSelf());
    }
    // The background belongs to the last stack of the loop, gear 3101.
    EXPECT_EQ(Ground(), items.GetGearItemBg(XLQ::Data::GearTier::Heroic));

    // A null stack must clear what the gear just left: the amount becomes a placeholder, the icon
    // goes and the background returns to the default.
    slot.ShowAssetIcon(nullptr, false);
    EXPECT_EQ(Value(), "????");
    EXPECT_FALSE(IconShows());
    EXPECT_EQ(Ground(), items.DefaultItemBg());
}

TEST_F(Slot, AFixedTextStandsForTheAmountUnlessTheAmountIsNegative) {
    // A negative amount wins over the fixed text, so -1 with "Free" shows nothing. Otherwise the
    // fixed text wins, and an empty one falls back to the formatted amount, as 2000 does with
    // "2,000".
    const struct {
        int value;
        const char* fixedContent;
        const char* shown;
    } cases[] = {{-1, "Free", ""}, {5, "", "5"}, {5, "Free", "Free"}, {2000, "", "2,000"}};
    for (const auto& [value, fixedContent, shown] : cases) {
        slot.ShowAssetIcon(AssetType::Asset, 1, value, fixedContent, false);
        EXPECT_EQ(Value(), shown) << value << " " << fixedContent;
    }
}

TEST_F(Slot, GearShowsItsLevelUntilItIsTakenOut) {
    XLQ::Data::GearItem gear = std::make_shared<XLQ::Data::GearItemData>(5201);
    gear->level = 12;
    slot.ShowGearItemByTemplate(items.GetGearTemplateById(5201), gear);
    EXPECT_EQ(Level(), "+12");
    // Compares pointers, so the slot must hold the caller's gear object and not a copy of it.
    EXPECT_EQ(slot.gearData, gear);

    int clicks = 0;
    slot.OnClickCallBack = [&] { ++clicks; };
    Step();
    object->GetComponent<Button>()->onClick.Raise();
    slot.RemoveShowedGear();
    // The button is raised once before the removal and once after. The count stays at 1 because
    // taking the gear out also cuts the click off from the callback.
    object->GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Level(), "");
    EXPECT_FALSE(IconShows());
}

TEST(AmountText, PutsACommaBetweenThousands) {
    // 999 and 1000 lie on either side of the first comma. The minus sign does not count as a digit
    // in the grouping, so -12500 becomes "-12,500".
    const struct {
        std::int64_t amount;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {-12500, "-12,500"}, {2147483647, "2,147,483,647"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(XLQ::UI::AmountText(amount), text);
}

}  // namespace
