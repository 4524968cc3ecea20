/*
 * Drives the gear screen through its own handlers and checks what the widgets show against the
 * stored records of gear, gold and worn pieces. The fixture opens the menu, wins stage 1-4 and
 * answers confirm dialogs itself by keeping the yes callback. Tests stock the bag or dress a hero
 * through the records, open the screen, show a piece on its card and press equip, sell or enhance.
 * Pieces are shared pointers, so equality means the very same piece and not merely one with the
 * same id.
 */
#include <memory>

#include "MenuFixture.h"
#include "core/input/ApplicationHandler.h"
#include "core/widgets/AmountText.h"
#include "core/widgets/AssetSlotView.h"
#include "data/heroes/HeroDataManager.h"
#include "data/items/GearItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/ui/Toggle.h"
#include "menu/character/AllStatsPanel.h"
#include "menu/character/UpgradeWidgets.h"
#include "menu/fusing/UpgradeGearPanelController.h"
#include "menu/gear/CharacterGearController.h"
#include "menu/gear/GearInventoryController.h"
#include "menu/gear/GearItemDetailPanel.h"
#include "menu/gear/GearPlace.h"
#include "menu/gear/GearWords.h"
#include "menu/gear/ModelGearController.h"
#include "menu/main/ExpandInventoryPanel.h"
#include "menu/sell/BulkSellController.h"

using namespace Engine;
using XLQ::AttributeStat;
using XLQ::AttributeType;
using XLQ::ValueType;
using XLQ::Data::GearItem;
using XLQ::Data::GearItemData;
using XLQ::Data::GearTier;
using XLQ::Data::GearType;
using XLQ::Entry::Gear::BulkSellController;
using XLQ::Entry::Gear::CharacterGearController;

namespace {

constexpr int HEMP_JACKET = 1201;  // Common armour: Hp 120 at level 0.
constexpr int SCOUT_JERKIN = 2201;
constexpr int STRAW_HAT = 1101;
constexpr int BAMBOO_RING = 1601;
constexpr int JADE_RING = 2601;
constexpr int HEROIC_HELMET = 3101;
constexpr int LEGENDARY_BOOTS = 5501;

// Stands in for the confirm dialog: the title goes into confirms and the yes callback into accept,
// so a test answers by calling accept(). The callback is not cleared after use, and calling it
// twice plays a double answer to one question.
class GearScreen : public MenuTest {
protected:
    GearScreen() {
        OpenMenu();
        Win(1, 4);
        ScreenCover::onShowConfirm.Add(
            this, [this](const std::string& title, const std::string&, const auto& yes, const auto&) {
                confirms.push_back(title);
                accept = yes;
            });
    }

    // Steps on after asking for the panel, so that the tests meet a screen that has already come
    // up.
    void Open() {
        MainMenu().OpenGearInventoryPanel();
        Step(2);
    }

    static CharacterGearController& Screen() {
        return MainMenu().LoadPanel<CharacterGearController>(XLQ::Entry::MainMenuController::GEAR_PANEL);
    }
    static XLQ::Data::PlayerResourceManager& Stock() { return Data().PlayerResourceManager(); }
    static XLQ::Data::Character::HeroDataManager& Heroes() { return Data().HeroDataManager(); }
    static int Gold() { return Stock().GetAsset(AssetType::Asset, 1); }

    // Returns the same pointer that goes into the bag, so a test can later ask whether exactly
    // this piece is there, worn or gone. The level is set before the piece is handed over.
    static GearItem Give(int id, int level = 0) {
        auto gear = std::make_shared<GearItemData>(id);
        gear->level = level;
        Stock().GainGearItem(gear);
        return gear;
    }
    // Dresses the hero through the records alone, without passing the piece through the bag or
    // telling the screen. A test with the screen open has to show the slots or the card again
    // afterwards.
    static GearItem Wear(int id, int level = 0, int heroId = 0) {
        auto gear = std::make_shared<GearItemData>(id);
        gear->level = level;
        Heroes().EquipGear(gear, heroId);
        return gear;
    }
    // Takes a target and not a number to add: with 3 pieces in the bag, FillBag(24) gives 21 hats,
    // and with 24 or more it gives none. It relies on each hat raising the count, or the loop
    // would not end.
    static void FillBag(int count) {
        while (Stock().GetCurrentGearItemCount() < count) Give(STRAW_HAT);
    }
    /// Presses the worn slot of that kind, as a player would.
    static void PressWorn(GearType slot) { Screen().Model().Slot(slot).OnClickCallBack(); }

    std::vector<std::string> confirms;
    // The yes callback of the latest confirm only; a new dialog replaces it. It is empty until
    // something has been asked.
    std::function<void()> accept;
};

// The bag holds 24 here. Taking off adds a piece to the bag and needs room, while a swap puts one
// in for the one it takes out and must work at any count.
TEST_F(GearScreen, AFullBagRefusesToTakeOffWornGearAndASwapKeepsBothPieces) {
    const auto worn = Wear(HEMP_JACKET);
    FillBag(24);
    Open();

    PressWorn(GearType::Armor);
    // At 24 of 24 the press may only raise the notice: the jacket stays on and nothing is added to
    // the bag.
    Screen().EquipedDetail().OnClickUnequip();
    EXPECT_EQ(notices, std::vector<std::string>{"GEAR BAG FULL"});
    EXPECT_EQ(Heroes().GetEquipedGearBySlot(GearType::Armor, 0), worn);
    EXPECT_EQ(Stock().GetCurrentGearItemCount(), 24);

    // A swap returns as much as it takes, even when the bag already holds one over its room.
    for (const int inBag : {24, 25}) {
        // Emptying the bag first gives each round a known count: inBag - 1 hats plus the chosen
        // jerkin. The second round makes 24 hats and one jerkin, 25 in a bag of 24, which also
        // shows that gaining gear through the records is not stopped by the limit.
        Stock().RemoveGearsFromInventory(Stock().GetPlayerGearItems());
        FillBag(inBag - 1);
        const auto chosen = Give(SCOUT_JERKIN);
        // The jacket in the first round, and in the second the jerkin put on by the first. That
        // one has the same id as the newly chosen jerkin, so only comparing pointers tells whether
        // they really changed places.
        const auto before = Heroes().GetEquipedGearBySlot(GearType::Armor, 0);
        // Taken before the swap because the bag count alone could hide a lost or doubled piece;
        // bag and worn gear together must come out the same.
        const int owned = XLQ::Entry::Gear::OwnedGearCount();
        Screen().ShowUnEquipedGearItem(chosen);
        Screen().NotEquipedDetail().OnClickEquip();
        EXPECT_EQ(Heroes().GetEquipedGearBySlot(GearType::Armor, 0), chosen) << inBag;
        EXPECT_TRUE(XLQ::Entry::Gear::IsInBag(before)) << inBag;
        EXPECT_EQ(Stock().GetCurrentGearItemCount(), inBag) << inBag;
        EXPECT_EQ(XLQ::Entry::Gear::OwnedGearCount(), owned) << inBag;
    }

    // With room again, taking off works and the piece is in the bag.
    Stock().RemoveGearsFromInventory(Stock().GetPlayerGearItems());
    // Fetched before the press, since the slot is empty afterwards and could no longer say which
    // piece to look for in the bag.
    const auto now = Heroes().GetEquipedGearBySlot(GearType::Armor, 0);
    PressWorn(GearType::Armor);
    Screen().EquipedDetail().OnClickUnequip();
    EXPECT_FALSE(Heroes().GetEquipedGearBySlot(GearType::Armor, 0));
    EXPECT_TRUE(XLQ::Entry::Gear::IsInBag(now));
}

// Three ways in which the records change under an open fusing sheet. Pressing enhance has to check
// them again, and a refusal must leave gold, level and materials as they were.
TEST_F(GearScreen, FusingActsOnTheShownPieceAndRefusesWhenItIsGone) {
    Stock().SetAssetToValue({AssetType::Asset, 1, 10000});
    const auto piece = Give(SCOUT_JERKIN);
    const auto material = Give(STRAW_HAT);
    Open();
    auto& fusing = Screen().Upgrade();

    // The card of a piece in the bag stays open while the piece is sold in bulk elsewhere.
    Screen().ShowUnEquipedGearItem(piece);
    // A copy of the card's callback, kept so that it can be pressed later, when the piece it was
    // made for has left the bag.
    auto card = Screen().NotEquipedDetail().onClickEnhance;
    Screen().OnClickEnhance(piece);
    // The hat is the only material on offer, because the piece being enhanced is left out of the
    // list. It brings 2000 experience at level 0.
    fusing.OnClickGearItem(*fusing.Materials().front());
    ASSERT_EQ(fusing.TotalExp(), 2000);
    // Removed through the records while the sheet is open with a material ticked, so the sheet
    // still shows a piece the player no longer owns.
    Stock().RemoveGearFromInventory(piece);
    fusing.EnhanceClick();
    EXPECT_EQ(toasts.back(), "That gear is no longer yours to enhance.");
    EXPECT_EQ(Gold(), 10000);
    EXPECT_TRUE(XLQ::Entry::Gear::IsInBag(material));
    EXPECT_EQ(piece->level, 0);
    EXPECT_FALSE(fusing.IsShown());
    card();
    EXPECT_FALSE(fusing.IsShown()) << "the card of a piece that is gone opens nothing";

    // A worn piece stays the one fused when the screen turns to the other hero meanwhile.
    const auto worn = Wear(HEMP_JACKET, 0, 0);
    // Wear changed only the records, so the slots are shown again before the armour slot is
    // pressed.
    Screen().ShowAllGearSlots();
    PressWorn(GearType::Armor);
    Screen().EquipedDetail().OnClickEnhance();
    fusing.OnClickGearItem(*fusing.Materials().front());
    // Read before enhancing, because a successful enhance clears the ticks and the price falls
    // back to 0.
    const int price = fusing.UpgradePrice().Value();
    // Turning to hero 1 closes the worn card but not the fusing sheet. The sheet must keep the
    // piece it was opened for: hero 0's jacket reaches level 1, and hero 1's armour slot stays
    // empty.
    Screen().OnSwitchHero(1);
    EXPECT_FALSE(Screen().EquipedDetail().IsShown());
    fusing.EnhanceClick();
    EXPECT_EQ(toasts.back(), "Success!");
    EXPECT_EQ(Heroes().GetEquipedGearBySlot(GearType::Armor, 0)->level, 1);
    EXPECT_FALSE(Heroes().GetEquipedGearBySlot(GearType::Armor, 1));
    EXPECT_FALSE(XLQ::Entry::Gear::IsInBag(material));
    EXPECT_EQ(Gold(), 10000 - price);

    // A material that left the bag while ticked is not paid for.
    const auto other = Give(STRAW_HAT);
    fusing.ShowGearDetail(worn, 0);
    fusing.OnClickGearItem(*fusing.Materials().front());
    Stock().RemoveGearFromInventory(other);
    fusing.EnhanceClick();
    EXPECT_EQ(toasts.back(), "Some of the chosen gear is gone. Choose again.");
    EXPECT_EQ(worn->level, 1);
    // The same balance as after the successful fusing, so the refused attempt cost nothing.
    EXPECT_EQ(Gold(), 10000 - price);
}

TEST_F(GearScreen, TheCountAndTheStatsFollowEveryChange) {
    Stock().SetAssetToValue({AssetType::Asset, 2, 1000});
    const auto jacket = Give(HEMP_JACKET, 5);
    Give(BAMBOO_RING);
    Open();
    auto& bag = Screen().Inventory();
    auto& stats = Screen().StatsPanel();
    // Opens the list of stats, whose rows are compared below.
    stats.OnToggleClicked();
    EXPECT_EQ(bag.WeightText(), "2/24");
    // A lambda and not a stored string, so that each use reads the row as it stands after the
    // latest change. Row 2 is health.
    const auto hpRow = [&] { return stats.Rows()[2]->Value(); };
    const std::string bareHp = hpRow();

    Screen().ShowUnEquipedGearItem(jacket);
    Screen().NotEquipedDetail().OnClickEquip();
    // Worn gear does not count towards the bag, so putting on the jacket takes 2/24 to 1/24.
    EXPECT_EQ(bag.WeightText(), "1/24");
    EXPECT_NE(hpRow(), bareHp) << "the worn jacket's health shows at once";

    Screen().OnSwitchHero(1);
    EXPECT_EQ(stats.HeroId(), 1);
    // Hero 1 wears nothing here, so the row must equal that hero's own health, with nothing left
    // over from hero 0's jacket.
    EXPECT_EQ(hpRow(), XLQ::UI::AmountText(static_cast<std::int64_t>(Heroes().GetHeroStats(1)[BaseStatProperty::HP])));
    Screen().OnSwitchHero(0);

    MainMenu().OpenExpandInventoryPanel([&] { bag.ShowGearInventory(0); });
    // Adds 12 places, 24 to 36. The callback lists the bag again, which brings the new limit into
    // the text.
    XLQ::Entry::ExpandInventoryPanel::Expand([&] { bag.ShowGearInventory(0); });
    EXPECT_EQ(bag.WeightText(), "1/36");

    // Only the ring is left in the bag, since the jacket is worn.
    Screen().ShowUnEquipedGearItem(Stock().GetPlayerGearItems().front());
    Screen().NotEquipedDetail().OnClickSell();
    accept();
    EXPECT_EQ(bag.WeightText(), "0/36");
}

TEST_F(GearScreen, PercentStatsReadAsPercentagesAndACardNamesEveryStatOfItsPiece) {
    // Percent values are stored as fractions, so 0.015 reads as 1.5%. Specific values are printed
    // as they are, with thousands separators and no percent sign even for a rate, and a float a
    // hair above 13 must not show its stray digits.
    const struct {
        AttributeStat stat;
        const char* text;
    } cases[] = {
        {{AttributeType::Attack, ValueType::Percent, 0.1f}, "+ 10%"},
        {{AttributeType::Hp, ValueType::Percent, 0.015f}, "+ 1.5%"},
        {{AttributeType::Hp, ValueType::Specific, 120}, "+ 120"},
        {{AttributeType::CritRate, ValueType::Specific, 2500}, "+ 2,500"},
        {{AttributeType::Attack, ValueType::Specific, 13.0000019f}, "+ 13"},
    };
    for (const auto& [stat, text] : cases) EXPECT_EQ(XLQ::Entry::Gear::StatText(stat), text) << text;

    auto piece = std::make_shared<GearItemData>(SCOUT_JERKIN);
    piece->AddAttributeState({AttributeType::Attack, ValueType::Percent, 0.1f});
    Stock().GainGearItem(piece);
    Open();
    Screen().ShowUnEquipedGearItem(piece);
    // The jerkin's second stat of its design comes first, then the rolled one: all that wearing it adds.
    const auto& rows = Screen().NotEquipedDetail().BonusStats();
    EXPECT_EQ(rows[0]->Value(), "+ 800");
    EXPECT_EQ(rows[1]->Value(), "+ 10%");
    // Two stats fill two rows; a row without a stat is hidden and not taken out of the list, so
    // its index can still be read.
    EXPECT_FALSE(rows[2]->Owner().IsActiveSelf());
}

TEST_F(GearScreen, ACardComparesItsMainStatWithTheWornPiece) {
    const auto chosen = Give(HEMP_JACKET);
    Open();
    // The number in brackets is the chosen piece minus the worn one. Against nothing it is 120 - 0
    // = +120; against a level 1 jacket with 132 health it is 120 - 132 = -12. An equal piece gives
    // 0 and is coloured red, because only a gain is green.
    const struct {
        int wornLevel;  // -1: nothing worn
        const char* value;
    } cases[] = {
        {-1, "+ 120 <color=green>(+120)</color>"},
        {0, "+ 120 <color=red>(0)</color>"},
        {1, "+ 120 <color=red>(-12)</color>"},
    };
    for (const auto& [wornLevel, value] : cases) {
        // Clears the slot in every round, so the case of -1 compares with nothing and the later
        // ones only with the jacket put on for them.
        Heroes().UnequipGearBySlot(GearType::Armor, 0);
        if (wornLevel >= 0) Wear(HEMP_JACKET, wornLevel);
        // The card is shown anew each round so that it compares with what is worn now.
        Screen().ShowUnEquipedGearItem(chosen);
        EXPECT_EQ(Screen().NotEquipedDetail().MainStat().Value(), value) << wornLevel;
    }

    // Level 20 is the top, where the label must say so even though some experience is left on the
    // piece.
    auto top = Give(HEMP_JACKET, 20);
    top->exp = 5;
    Screen().ShowUnEquipedGearItem(top);
    EXPECT_EQ(TextAt(Screen().NotEquipedDetail().Owner(), "Card/Exp/Label"), "MAX LEVEL");
}

TEST_F(GearScreen, EquippingNeedsAnUnlockedHeroAndSellingPaysOnce) {
    const auto piece = Give(HEROIC_HELMET, 4);
    Open();
    // Hero 1 is still locked for this player: the hero can be looked at, but pressing equip must
    // leave the helmet in the bag.
    Screen().OnSwitchHero(1);
    Screen().ShowUnEquipedGearItem(piece);
    Screen().NotEquipedDetail().OnClickEquip();
    EXPECT_EQ(notices, std::vector<std::string>{""});
    EXPECT_TRUE(XLQ::Entry::Gear::IsInBag(piece));

    const int gold = Gold();
    Screen().NotEquipedDetail().OnClickSell();
    ASSERT_EQ(confirms, std::vector<std::string>{"Do you really want sell this item?"});
    accept();
    // The same yes callback again. The helmet is already sold, so the second answer must pay
    // nothing.
    accept();
    // A piece sells for 300 times its tier plus 10 per level: 900 + 40 = 940 for this third-tier
    // helmet at level 4.
    EXPECT_EQ(Gold(), gold + 300 * 3 + 10 * 4);
    EXPECT_FALSE(XLQ::Entry::Gear::IsInBag(piece));
    EXPECT_TRUE(Screen().Inventory().Slots().empty());
}

TEST_F(GearScreen, ATabListsOnlyItsKindHighestLevelFirst) {
    Give(BAMBOO_RING, 2);
    // Given before the other level 9 ring, so it must stay ahead of it: the sort may not reorder
    // equal levels.
    const auto best = Give(JADE_RING, 9);
    Give(STRAW_HAT, 15);
    Give(BAMBOO_RING, 9);
    Open();
    auto& bag = Screen().Inventory();
    bag.ShowGearInventory(static_cast<int>(GearType::Ring));
    ASSERT_EQ(bag.Slots().size(), 3u);
    EXPECT_EQ(bag.Slots()[0]->gearData, best) << "equal levels keep the bag's order";
    EXPECT_EQ(bag.Slots()[2]->gearData->level, 2);
    // Tab 0 lists every kind, and the level 15 hat, hidden by the ring tab, now leads.
    bag.ShowGearInventory(0);
    EXPECT_EQ(bag.Slots()[0]->gearData->gearItemId, STRAW_HAT);
}

TEST_F(GearScreen, FusingPreviewsLevelsExpAndPrice) {
    Stock().SetAssetToValue({AssetType::Asset, 1, 100000});
    Open();
    auto& fusing = Screen().Upgrade();
    // In the first case 2000 experience is exactly the step from level 0 to 1, which leaves 0 and
    // reads 0%. In the last, 1800 left over at level 4 is 75% of a step of 2400. In the middle one
    // the level stops at 20 and the surplus of 14100 is kept, but no percentage is shown.
    const struct {
        int level, materialId, materialLevel, newLevel, remainExp;
        const char* exp;
    } cases[] = {
        {0, STRAW_HAT, 0, 1, 0, "0% <color=#13FF00FF>(+ 1 Lvl)</color>"},
        {19, LEGENDARY_BOOTS, 20, 20, 14100, "MAX LEVEL"},
        {3, JADE_RING, 1, 4, 1800, "75% <color=#13FF00FF>(+ 1 Lvl)</color>"},
    };
    for (const auto& [level, materialId, materialLevel, newLevel, remainExp, exp] : cases) {
        // Without this the piece of the round before would also be offered as a material, and
        // front() might not be the one just given.
        Stock().RemoveGearsFromInventory(Stock().GetPlayerGearItems());
        const auto piece = Give(HEMP_JACKET, level);
        const auto material = Give(materialId, materialLevel);
        fusing.ShowGearDetail(piece, 0);
        ASSERT_EQ(fusing.Materials().size(), 1u) << "the piece is never its own material";
        auto& slot = *fusing.Materials().front();
        fusing.OnClickGearItem(slot);
        EXPECT_EQ(fusing.NewLevel(), newLevel) << level;
        EXPECT_EQ(fusing.RemainExp(), remainExp) << level;
        EXPECT_EQ(TextAt(fusing.Owner(), "Sheet/Piece/Exp/Label"), exp) << level;

        // A second press on the same slot takes the tick away, and level and price must return to
        // where they began. The third press ticks it again for the real enhance.
        fusing.OnClickGearItem(slot);
        EXPECT_EQ(fusing.NewLevel(), level);
        EXPECT_EQ(fusing.UpgradePrice().Value(), 0);
        fusing.OnClickGearItem(slot);
        const int price = fusing.UpgradePrice().Value();
        const int gold = Gold();
        fusing.EnhanceClick();
        fusing.EnhanceClick();
        EXPECT_EQ(Gold(), gold - price) << "a second press has nothing ticked";
        EXPECT_EQ(piece->level, newLevel);
        EXPECT_FALSE(XLQ::Entry::Gear::IsInBag(material));
        EXPECT_EQ(fusing.UpgradePrice().Value(), 0);
    }
    // Left by the second press of the last round, which found nothing ticked.
    EXPECT_EQ(toasts.back(), "Please select matterial first!");
}

// A piece is sold only if both its kind and its tier are ticked. The heroic helmet fails on tier
// and the common jacket on kind, so these two must stay in the bag.
TEST_F(GearScreen, BulkSaleSellsWhatBothFiltersHoldAndPaysOnce) {
    const GearItem helmets[] = {Give(STRAW_HAT, 1), Give(2101, 2)};
    const GearItem rings[] = {Give(BAMBOO_RING), Give(JADE_RING, 5)};
    const auto heroic = Give(HEROIC_HELMET);
    const auto jacket = Give(HEMP_JACKET);
    Open();
    auto& sale = Screen().Owner().Find("BulkSell")->GetComponent<BulkSellController>().operator*();
    sale.SetActive(true);
    // Flips the chip of that name and returns at once, so FAIL is reached only when no chip has
    // the name. FAIL returns from the lambda alone, and the test itself carries on.
    const auto toggle = [&](std::string_view name) {
        for (const auto& chip : sale.Toggles())
            if (chip->Owner().Name() == name) return chip->Toggle().SetOn(!chip->Toggle().IsOn());
        FAIL() << name;
    };
    toggle("Helmet");
    toggle("Ring");
    EXPECT_TRUE(sale.Selected().empty()) << "kinds alone choose nothing";
    toggle("Common");
    toggle("Rare");
    toggle("Epic");
    // The second press turns Epic off again, leaving Common and Rare.
    toggle("Epic");
    EXPECT_EQ(sale.Selected().size(), 4u);
    // Each piece at 300 times its tier plus 10 per level: 310 + 620 + 300 + 650 = 1880.
    const int total = (300 + 10) + (600 + 20) + 300 + (600 + 50);
    EXPECT_EQ(sale.SalePrice().Value(), total);

    const int gold = Gold();
    sale.SellClick();
    ASSERT_EQ(confirms, std::vector<std::string>{"Confirm"});
    accept();
    accept();
    EXPECT_EQ(Gold(), gold + total);
    EXPECT_EQ(shownRewards, (std::vector<Shown>{{1, false}}));
    EXPECT_EQ(Stock().GetPlayerGearItems(), (XLQ::Data::GearItems{heroic, jacket}));
    EXPECT_EQ(Screen().Inventory().TypeGearSelected(), 0);
    EXPECT_EQ(Screen().Inventory().WeightText(), "2/24");

    // Opening the sale again must start with no filter ticked; otherwise it would come up with the
    // choices of the last sale.
    sale.SetActive(true);
    EXPECT_TRUE(sale.Selected().empty());
    for (const auto& chip : sale.Toggles()) EXPECT_FALSE(chip->Toggle().IsOn());
    sale.SellClick();
    // Still the one question from the first sale: with nothing selected, the sell button asks
    // nothing.
    EXPECT_EQ(confirms.size(), 1u);
    (void)helmets;
    (void)rings;
}

}  // namespace
