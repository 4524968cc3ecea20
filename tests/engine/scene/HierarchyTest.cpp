/*
 * Checks how transforms combine down a tree of objects and what happens to them when the tree is
 * rearranged, using placements small enough to work out by hand.
 */
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using Hierarchy = EngineTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f) << actual.x << ", " << actual.y;
}

TEST_F(Hierarchy, ChildrenFollowAndMirrorWithTheirParent) {
    const auto root = Spawn(
        "{position: [10, 0], children: {Arm: {position: [1, 0], rotation: 90, scale: 2, "
        "children: {Hand: {position: [1, 0]}}}}}");
    Transform& hand = root->Find("Arm/Hand")->GetTransform();
    // The arm stands at (11, 0). The hand's (1, 0) is doubled to (2, 0) and turned by 90 degrees
    // to (0, 2), which gives (11, 2).
    ExpectNear(hand.Position(), {11, 2});

    const auto revision = hand.Revision();
    root->GetTransform().SetYaw(180);
    ExpectNear(hand.Position(), {9, 2});
    EXPECT_TRUE(hand.IsMirrored());
    EXPECT_NE(hand.Revision(), revision);

    hand.SetPosition({3, 4});
    // The offset shifts what is drawn but not the position, and the root's half turn does not flip
    // it: x goes from 3 to 3.5.
    root->GetTransform().SetDrawOffset({0.5f, 0});
    ExpectNear(hand.Position(), {3, 4});
    ExpectNear(hand.DrawPosition(), {3.5f, 4});
}

TEST_F(Hierarchy, ReparentingCanKeepTheWorldPlacement) {
    const auto holder = Spawn("{position: [5, 1], yaw: 180, rotation: 30, scale: 2}");
    const auto thing = Spawn("{position: [1, 2], rotation: 45, scale: [1, -3]}");
    // A point away from the origin also shows errors in rotation, scale and mirroring, which
    // comparing positions would miss.
    const Vec2 corner = thing->GetTransform().Matrix().Point({1, 2});

    // First under the holder, then back to having no parent. The holder's scale is uniform, so the
    // mirrored, unevenly scaled thing can be placed under it without skew.
    for (const Ref<SceneObject> parent : {holder, Ref<SceneObject>()}) {
        thing->SetParent(parent, SceneObject::Keep::World);
        ExpectNear(thing->GetTransform().Matrix().Point({1, 2}), corner);
    }
    thing->SetParent(holder);
    EXPECT_THROW(holder->SetParent(thing), std::logic_error);
}

TEST_F(Hierarchy, SiblingsCanBeReordered) {
    const auto root = Spawn("children: {a: , b: , c: , d: }");
    const struct {
        const char* name;
        // The index counts places after the object has been taken out, and is clamped: 99 means
        // last and -1 means first. The cases build on each other, each starting from the order
        // before it.
        int index;
        const char* order;
    } cases[] = {{"a", 2, "bcad"}, {"d", 0, "dbca"}, {"b", 99, "dcab"}, {"a", -1, "adcb"}};
    for (const auto& [name, index, order] : cases) {
        root->Find(name)->SetSiblingIndex(index);
        std::string actual;
        for (int i = 0; i < root->ChildCount(); ++i) actual += root->Child(i).Name();
        EXPECT_EQ(actual, order);
    }
}

}  // namespace
