/*
 * Gives physics tests a scene to collide things in and a record of what collided. The fixture
 * registers the component types that its YAML snippets name, then builds a floor and units from
 * such snippets. A log component sits beside the body on a unit's root and turns contact callbacks
 * into lines of text, which a test takes out and compares after stepping the engine.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TerrainCollider.h"
#include "support/EngineTest.h"

/// Writes down the contacts that reach its object, naming the other side by its tag.
class ContactLog final : public Engine::Component {
public:
    using Lines = std::vector<std::string>;

    // Empties the log as it hands it over, so a call returns just the lines added since the one
    // before. The stay count and the last normal are not reset.
    Lines Take() { return std::exchange(lines, {}); }

    // Runs after the line is logged and, for a touch, after normal is set, so the callback can
    // read both. It may be left empty.
    std::function<void()> onEnter;
    Engine::Vec2 normal{0};
    int stays = 0;

private:
    void OnTriggerEnter(Engine::Collider& other) override { Enter("enter ", other); }
    void OnTriggerStay(Engine::Collider&) override { ++stays; }
    void OnTriggerExit(Engine::Collider& other) override { lines.push_back("exit " + other.Owner().Tag()); }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        normal = collision.normal;
        Enter("touch ", collision.other);
    }
    void OnCollisionExit(const Engine::Collision& collision) override {
        lines.push_back("leave " + collision.other.Owner().Tag());
    }

    void Enter(const std::string& verb, Engine::Collider& other) {
        lines.push_back(verb + other.Owner().Tag());
        if (onEnter) onEnter();
    }

    Lines lines;
};

class PhysicsTest : public EngineTest {
protected:
    using Lines = ContactLog::Lines;

    PhysicsTest()
        : EngineTest(Engine::ComponentTypes()
                         .Add<Engine::Body>("Body")
                         .Add<Engine::BoxCollider>("BoxCollider")
                         .Add<Engine::CircleCollider>("CircleCollider")
                         .Add<Engine::TerrainCollider>("TerrainCollider")
                         .Add<ContactLog>("ContactLog")) {}

    /// Its top is at height 0.
    void SpawnFloor() { Spawn("{tag: floor, layer: 8, position: [0, -0.5], BoxCollider: {size: [40, 1]}}"); }

    /// A unit as the game builds one: its origin at the feet, a solid body and a hurt box.
    Engine::Ref<Engine::Body> SpawnUnit(Engine::Vec2 position = {0, 0.02f}) {
        // An offset of 1 with a height of 2 makes both boxes reach from 0 to 2 above the origin.
        const auto unit = Spawn(R"(
Body: {gravityScale: 2}
ContactLog: {}
children:
  Solid: {tag: solid, layer: UnitSolid, BoxCollider: {size: [0.8, 2], offset: [0, 1]}}
  Hurt: {tag: unit, layer: AllyBody, BoxCollider: {size: [0.8, 2], offset: [0, 1], trigger: true}}
)");
        // The default height of 0.02 starts the feet just above the floor's top.
        unit->GetTransform().SetPosition(position);
        return unit->GetComponent<Engine::Body>();
    }
};
