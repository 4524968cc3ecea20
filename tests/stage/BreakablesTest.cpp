/*
 * Strikes breakable pieces and checks when they give way and what they leave behind. Blows go
 * through Hit, which finds the target by the piece's collider, so the tests also cover that a
 * collider leads to its breakable. A vase loses health by the strength of a blow, while a hidden
 * wall counts blows only. The last test drops vases on traps and expects them to pass through
 * unharmed.
 */
#include "StageFixture.h"
#include "combat/IImpactableObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteView.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/loot/LootController.h"
#include "stage/pieces/BreakableObject.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;

namespace {

class Breakables : public StageTest {
protected:
    Breakables() { StartStage(); }

    /// A blow of `value` on what the collider of `piece` answers for, as a hit box deals it.
    static void Hit(const Ref<SceneObject>& piece, float value) {
        const auto target = DefinedImpactableObject::GetImpactableObject(*piece->GetComponent<BoxCollider>());
        ASSERT_TRUE(target) << piece->Name() << " takes hits";
        target->GetDamaged(Combat::Damage{.value = value});
    }

    // Looks among the scene's root objects only and skips inactive ones, so a copy that is present
    // but switched off does not count as a burst.
    static Ref<SceneObject> ActiveCopy(std::string_view name) {
        for (const auto& root : Scenes::Roots())
            if (root->Name() == name && root->IsActive()) return root;
        return nullptr;
    }
};

TEST_F(Breakables, AVaseShattersOnTheBlowThatEmptiesItAndDropsItsLootThere) {
    std::vector<Vec2> requests;
    LootController::generateLoot.Add(this, [&](bool, Vec2 at, const auto&) { requests.push_back(at); });
    const auto vase = Template::Load("Stage/Pieces/Vase").InstantiateAt({3, 0});
    // The vase goes from 10 to 6 to 2 and still stands; the third blow of 4 takes it below zero.
    Hit(vase, 4);
    Hit(vase, 4);
    EXPECT_TRUE(vase->IsActive()) << "10 health outlasts two blows of 4";
    EXPECT_FALSE(ActiveCopy("Shards"));
    Hit(vase, 4);
    EXPECT_FALSE(vase->IsActive()) << "the third breaks it";
    const auto shards = ActiveCopy("Shards");
    ASSERT_TRUE(shards) << "it bursts";
    EXPECT_EQ(shards->GetTransform().Position(), Vec2(3, 0));
    // Comparing the whole list checks the place and the number of requests together.
    EXPECT_EQ(requests, std::vector<Vec2>{Vec2(3, 0)}) << "and asks for its loot where it stood, once";

    // A breakable without a loot component must still break; it reports the error expected below.
    const auto plain = Spawn("BreakableItem: {objectCollider: .}\nBoxCollider: {size: 1, trigger: true}");
    Hit(plain, 100);
    ExpectError("<LootComponent> not found on");
}

// Each case gives the wall as many health points as blows it should stand. With 3 it looks whole
// after the first, cracked after the second and gone after the third; with 2 it is cracked after
// the first.
TEST_F(Breakables, AHiddenWallCracksOneBlowBeforeItFallsWhateverTheirStrength) {
    const struct {
        int blows;
        std::vector<const char*> looks;  // after each blow; empty once it has fallen
    } cases[] = {
        {2, {"traps/pieces/wallCracked", ""}},
        {3, {"traps/pieces/wall", "traps/pieces/wallCracked", ""}},
    };
    for (const auto& [blows, looks] : cases) {
        const auto wall =
            Spawn("extends: Stage/Pieces/HiddenWall\nHiddenWall: {originHealth: " + std::to_string(blows) + "}");
        const auto look = wall->Find("Look");
        for (std::size_t i = 0; i < looks.size(); ++i) {
            // The first blow is far stronger than the wall's health and the others are weak, yet
            // each must take exactly one step through the looks.
            Hit(wall, i == 0 ? 5000 : 1);
            const bool standing = *looks[i] != '\0';
            EXPECT_EQ(look->IsActive(), standing) << blows << " blows, after " << i + 1;
            // The collider has to go together with the picture, or an unseen wall would still
            // block the way.
            EXPECT_EQ(wall->GetComponent<BoxCollider>()->IsEnabled(), standing) << blows << " blows, after " << i + 1;
            if (standing) {
                EXPECT_EQ(look->GetComponent<SpriteView>()->GetSprite().Name(), looks[i]);
            }
        }
    }
}

TEST_F(Breakables, SpikesAndSpringsLeaveABreakableThatTouchesThemAlone) {
    Template::Load("Stage/Traps/Spikes").InstantiateAt({0, 0});
    Template::Load("Stage/Pieces/Trampoline").InstantiateAt({4, 0});
    std::vector<Ref<BreakableObject>> falling;
    // One vase above the spikes at 0 and one above the trampoline at 4.
    for (const float x : {0.0f, 4.0f}) {
        // On the hero's layer, which both reach.
        const auto vase = Spawn("extends: Stage/Pieces/Vase\nlayer: AllyBody\nBody: {gravityScale: 2}");
        vase->GetTransform().SetPosition({x, 3});
        falling.push_back(vase->GetComponent<BreakableObject>());
    }
    RunFor(1.5f);
    for (const auto& vase : falling) {
        // A vase that was thrown back up by the spring or caught on a trap would not be below -1
        // by now.
        EXPECT_LT(vase->GetTransform().Position().y, -1) << "it fell through";
        EXPECT_EQ(vase->CurrentHealth(), 10) << "unhurt, and without a fault";
    }
}

}  // namespace
