/*
 * Lets triggers and solid colliders meet and compares the lines that a ContactLog gathers with the
 * expected order. Triggers give "enter" and "exit", solid contacts "touch" and "leave", and Take
 * hands over the lines since the last call, so each check covers just the latest change. An
 * onEnter handler can move, hide or destroy its object in the middle of delivery. Which layers
 * meet matters throughout: a layer number changed in the YAML can silence a contact.
 */
#include "PhysicsTest.h"

using namespace Engine;
using Contacts = PhysicsTest;

TEST_F(Contacts, ATriggerSwitchedOnOverARestingBodyReportsItEachTime) {
    SpawnFloor();
    SpawnUnit();
    const auto hitBox =
        Spawn("{active: false, layer: 13, position: [0, 1], BoxCollider: {trigger: true}, ContactLog: {}}");
    const auto log = hitBox->GetComponent<ContactLog>();
    // The unit has to come fully to rest first, since a trigger must also notice a body that no
    // longer moves.
    RunFor(3);

    for (int swing = 0; swing < 12; ++swing) {
        hitBox->SetActive(true);
        // One frame may pass without a physics step, but two are longer than 0.02 s and contain at
        // least one.
        Step(2);
        EXPECT_EQ(log->Take(), Lines{"enter unit"}) << "swing " << swing;
        // The log is switched off together with its trigger and gets no "exit", which is why the
        // next swing finds only "enter unit".
        hitBox->SetActive(false);
        Step(3);
    }
}

TEST_F(Contacts, OffAndOnWithinOneFrameReportsAgainButResizingDoesNot) {
    SpawnFloor();
    const auto unit = SpawnUnit();
    const auto spikes = Spawn("{layer: 15, position: [0, 1], BoxCollider: {trigger: true}, ContactLog: {}}");
    const auto log = spikes->GetComponent<ContactLog>();
    const auto box = spikes->GetComponent<BoxCollider>();
    RunFor(0.5f);
    EXPECT_EQ(log->Take(), Lines{"enter unit"});
    EXPECT_GT(log->stays, 20);

    // A new size and a turned unit both alter shapes that overlap, but the contact goes on and
    // must not be reported anew.
    box->SetSize({3, 0.5f});
    unit->GetTransform().SetYaw(180);
    Step(2);
    EXPECT_EQ(log->Take(), Lines{});

    // Nothing is stepped between the two calls, yet the pair must count as leaving and entering
    // again. The object itself stays active, so its log does get the exit.
    box->SetEnabled(false);
    box->SetEnabled(true);
    Step(2);
    EXPECT_EQ(log->Take(), (Lines{"exit unit", "enter unit"}));
}

TEST_F(Contacts, AKinematicTriggerMeetsWhateverItFliesThrough) {
    Spawn("{tag: bare, layer: 8, position: [3, 0], BoxCollider: {}}");
    Spawn("{tag: static, layer: 8, position: [6, 0], Body: {kind: Static}, CircleCollider: {}}");
    Spawn("{tag: kinematic, layer: 12, position: [9, 0], Body: {kind: Kinematic}, BoxCollider: {trigger: true}}");
    // This one stands in the dart's path, but layers 10 and 11 don't meet, so it is missing from
    // the expected lines.
    Spawn("{tag: friend, layer: 10, position: [12, 0], BoxCollider: {}}");
    Spawn("{tag: terrain, layer: 8, position: [15, -0.5], TerrainCollider: {rows: ['###']}}");
    // At speed 30 the dart advances 0.6 a step and passes the last target, which ends at 18,
    // within the second. The terrain's three cells must count as one thing entered once.
    const auto dart = Spawn(
        "{layer: 11, Body: {kind: Kinematic, velocity: [30, 0]}, BoxCollider: {size: 0.1, trigger: true}, ContactLog: "
        "{}}");
    RunFor(1);
    EXPECT_EQ(dart->GetComponent<ContactLog>()->Take(),
              (Lines{"enter bare", "exit bare", "enter static", "exit static", "enter kinematic", "exit kinematic",
                     "enter terrain", "exit terrain"}));
}

TEST_F(Contacts, AHandlerMayMoveDeactivateOrDestroyItsOwnBody) {
    // Both walls are in the same place, so each body meets them together, and its handler runs
    // while the second contact is still to be delivered.
    Spawn("{tag: wall, layer: 8, BoxCollider: {}}");
    Spawn("{tag: wall, layer: 8, BoxCollider: {}}");
    const auto launch = [&] {
        return Spawn("{layer: 11, Body: {gravityScale: 0}, BoxCollider: {trigger: true}, ContactLog: {}}");
    };
    const auto moved = launch(), hidden = launch(), destroyed = launch();
    moved->GetComponent<ContactLog>()->onEnter = [&] { moved->GetTransform().SetPosition({50, 7}); };
    hidden->GetComponent<ContactLog>()->onEnter = [&] { hidden->SetActive(false); };
    destroyed->GetComponent<ContactLog>()->onEnter = [&] { destroyed->DestroyNow(); };
    RunFor(0.2f);

    EXPECT_EQ(moved->GetTransform().DrawPosition(), Vec2(50, 7));
    // Moving away doesn't cancel the second enter, and both walls are left afterwards. The hidden
    // body, being inactive, gets neither the second enter nor an exit.
    EXPECT_EQ(moved->GetComponent<ContactLog>()->Take(), (Lines{"enter wall", "enter wall", "exit wall", "exit wall"}));
    EXPECT_EQ(hidden->GetComponent<ContactLog>()->Take(), Lines{"enter wall"});
    EXPECT_FALSE(destroyed);
}

TEST_F(Contacts, AProjectileThatVanishesOnItsFirstTargetIsNotFeltByTheSecond) {
    const auto shot =
        Spawn("{tag: shot, layer: 11, Body: {kind: Kinematic}, BoxCollider: {trigger: true}, ContactLog: {}}");
    // The shot overlaps both targets but goes inactive on the first. That target stays active and
    // still learns that the shot has left; the second must hear nothing.
    shot->GetComponent<ContactLog>()->onEnter = [&] { shot->SetActive(false); };
    const auto first = Spawn("{layer: 12, BoxCollider: {}, ContactLog: {}}");
    const auto second = Spawn("{layer: 12, BoxCollider: {}, ContactLog: {}}");
    RunFor(0.2f);
    EXPECT_EQ(first->GetComponent<ContactLog>()->Take(), (Lines{"enter shot", "exit shot"}));
    EXPECT_EQ(second->GetComponent<ContactLog>()->Take(), Lines{});
}

TEST_F(Contacts, AChildCollidersContactsReachItsBody) {
    SpawnFloor();
    const auto unit = SpawnUnit({0, 1});
    const auto log = unit->GetComponent<ContactLog>();
    RunFor(1);
    EXPECT_EQ(log->Take(), Lines{"touch floor"});
    // The normal points up, from the floor towards the unit.
    EXPECT_NEAR(log->normal.y, 1, 1e-4);

    // The log sits on the unit and the collider on its child, so this also shows that switching
    // the child's collider off ends the body's contact. With nothing solid left, the unit falls
    // through the floor.
    unit->Owner().Find("Solid")->GetComponent<Collider>()->SetEnabled(false);
    RunFor(0.5f);
    EXPECT_EQ(log->Take(), Lines{"leave floor"});
    EXPECT_LT(unit->GetTransform().Position().y, -2);
}

TEST_F(Contacts, AHitBoxFollowsYawRotationAndLayer) {
    Spawn("{tag: left, layer: 12, position: [-2, 0], BoxCollider: {}}");
    Spawn("{tag: above, layer: 12, position: [0, 2], BoxCollider: {}}");
    // The blade reaches 2 to the right, where nothing stands. Yaw 180 puts it at (-2, 0), on
    // "left"; a further local turn of 90 degrees puts it at (0, 2), on "above".
    const auto unit = Spawn(R"(
Body: {kind: Kinematic}
ContactLog: {}
children:
  Blade: {layer: 11, BoxCollider: {offset: [2, 0], trigger: true}}
)");
    const auto next = [&] {
        Step(2);
        return unit->GetComponent<ContactLog>()->Take();
    };
    EXPECT_EQ(next(), Lines{});
    unit->GetTransform().SetYaw(180);
    EXPECT_EQ(next(), Lines{"enter left"});
    unit->Find("Blade")->GetTransform().SetLocalRotation(90);
    EXPECT_EQ(next(), (Lines{"exit left", "enter above"}));
    // Nothing moves here: layer 13 doesn't meet layer 12, so changing the layer alone has to end
    // the contact.
    unit->Find("Blade")->SetLayer(13);
    EXPECT_EQ(next(), Lines{"exit above"});
}
