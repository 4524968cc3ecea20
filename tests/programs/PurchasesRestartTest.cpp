#include "ProgramTest.h"

namespace {

class PurchasesRestart : public ProgramTest {
protected:
    Outcome Drive(std::string_view script) const {
        WriteFile("script", script);
        return Run("lanternfall-drive --data data script");
    }
};

constexpr std::string_view OPEN_TOOLS = R"drive(wait 1
scene Main
until text "Adventure"
tap MenuRoot/MainMenu/CheatTool/Code/Key4
tap MenuRoot/MainMenu/CheatTool/Code/Key8
tap MenuRoot/MainMenu/CheatTool/Code/Key0
tap MenuRoot/MainMenu/CheatTool/Code/Key7
tap MenuRoot/MainMenu/CheatTool/Code/Key5
tap MenuRoot/MainMenu/CheatTool/Code/Key6
tap "Open to 1-4"
tap "Fill all"
press Escape
wait 2.5
)drive";

// A player buys an offer of the market, a costume that they then wear, and Kata, by taps alone; the next start of
// the game finds all three, and the market's offer still sold.
TEST_F(PurchasesRestart, PurchasesOutliveARestart) {
    const Outcome buy = Drive(std::string(OPEN_TOOLS) + R"drive(
tap "Market"
tap MenuRoot/ShopItemPanel/Grid/Slot1/Buy
tap "Yes"
expect text "SOLD"
press Escape
until text "Adventure"
tap "Hero"
tap "Costumes"
drag 930 300 760 300 0.3
wait 0.5
tap MenuRoot/CharacterPanel/Pages/CostumeCharacterUI/Sheet/Buy
tap "Yes"
tap "Wear"
expect text "Worn"
press Escape
until text "Adventure"
tap MenuRoot/MainMenu/ui_select_hero/btn_next
tap MenuRoot/MainMenu/ui_select_hero/bg_name/btn_unlock
tap "Yes"
expect no text "Unlock"
)drive");
    ASSERT_EQ(buy.status, 0) << buy.errors;

    const Outcome again = Drive(R"drive(wait 1
scene Main
until text "Adventure"
expect label "Kata"
expect no text "Unlock"
tap MenuRoot/MainMenu/ui_select_hero/btn_next
expect label "Veyko"
expect text "67,420"
tap "Market"
expect text "SOLD"
expect no button MenuRoot/ShopItemPanel/Grid/Slot1/Buy
press Escape
until text "Adventure"
tap "Hero"
tap "Costumes"
expect text "Bamboo Wanderer"
expect text "Worn"
)drive");
    EXPECT_EQ(again.status, 0) << again.errors;
}

// An offer bought from the banner stays bought: the next start shows only the other offer, and the costume that it
// held can be worn.
TEST_F(PurchasesRestart, ABoughtOfferLeavesTheBannerForGood) {
    const Outcome buy = Drive(std::string(OPEN_TOOLS) + R"drive(
expect text "Blood Moon Warden"
tap MenuRoot/MainMenu/SaleBanner/banner_view/banner_mask/banner_item
tap MenuRoot/CostumeSalePackagePanel/Panel/Buy
tap "Yes"
until text "The Moonlit Warden costume is yours!"
)drive");
    ASSERT_EQ(buy.status, 0) << buy.errors;

    const Outcome again = Drive(R"drive(wait 1
scene Main
until text "Adventure"
expect text "Kata's Plum Blossom"
expect no text "Blood Moon Warden"
expect no button MenuRoot/MainMenu/SaleBanner/banner_view/pack_name/btn_next_pack
tap "Hero"
tap "Costumes"
drag 930 300 600 300 0.3
wait 0.6
drag 930 300 600 300 0.3
wait 0.6
expect text "Moonlit Warden"
expect text "Wear"
)drive");
    EXPECT_EQ(again.status, 0) << again.errors;
}

}  // namespace
