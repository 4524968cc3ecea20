#include "ProgramTest.h"

namespace {

class GearRestart : public ProgramTest {
protected:
    Outcome Drive(std::string_view script) const {
        WriteFile("script", script);
        return Run("lanternfall-drive --data data script");
    }
};

// A player dresses the hero, fuses a piece and sells two in bulk, by taps alone; the next start of the game finds the
// hero dressed, the piece raised, the sold pieces gone and the coins paid, and not one piece lost or made.
TEST_F(GearRestart, WornFusedAndSoldGearOutlivesARestart) {
    const Outcome play = Drive(R"drive(grant passed 1 4
grant asset 1 2000
grant gear 2201 3
grant gear 1201 1
grant gear 2601 4
grant gear 1101 5
grant gear 1601 6
scene Main
until text "Adventure"
tap "Gear"
until text "All gear"
tap "+3"
tap "Equip"
tap "+1"
tap "Enhance"
tap MenuRoot/GearPanel/UpgradeGearPanel/Sheet/Materials/Grid/Viewport/Content/AssetSlot
until text "(+ 2 Lvl)"
tap "Fuse"
expect text "Success!"
tap MenuRoot/GearPanel/UpgradeGearPanel/Sheet/Close
tap "All gear"
tap "Sell in bulk"
tap "Common"
tap "Helmet"
tap "Ring"
expect text "Selected 2"
tap "Sell"
tap "Yes"
tap "领取"
expect text "1/24"
expect text "2,460"
expect gear 2
)drive");
    ASSERT_EQ(play.status, 0) << play.errors;

    const Outcome again = Drive(R"drive(scene Main
until text "Adventure"
tap "Gear"
until text "All gear"
expect text "1/24"
expect gear 2
expect no text "+5"
expect no text "+6"
expect text "2,460"
tap MenuRoot/GearPanel/ModelGearSlot/Left/Armor
expect text "Scout's Jerkin"
tap MenuRoot/GearPanel/EquipedGearItemDetail/Card/Head/Close
tap "+3"
expect text "Hemp Jacket"
expect text "Lv. 3"
)drive");
    EXPECT_EQ(again.status, 0) << again.errors;
}

}  // namespace
