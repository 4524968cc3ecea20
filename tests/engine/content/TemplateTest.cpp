/*
 * Writes small YAML files, loads them as templates, scenes and plain assets, and checks the
 * objects that result. Door and Lever stand in for game components: their Describe methods tie
 * YAML keys to members and publish the actions that a Lever's events can call by name. The fixture
 * writes a Door template whose child Handle carries a Lever, and the tests extend it, place it
 * twice in a scene or load it again. A table of faulty files checks that each error names the file
 * and line and leaves no object behind.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

enum class Metal { Iron, Gold };

// The parameter is unnamed because only its type matters: it selects the overload that belongs to
// this enum.
constexpr auto EnumNames(Metal) {
    return std::to_array<Named<Metal>>({{"Iron", Metal::Iron}, {"Gold", Metal::Gold}});
}

struct Hinge {
    void Describe(Fields& fields) {
        // The condition sees the value just read, since C++17 evaluates the call chain to the left
        // of Check before Check's arguments. With turns: 0 in the file, turns > 0 is therefore
        // false.
        fields.Required("metal", metal)("turns", turns).Check(turns > 0, "turns", "must be positive");
    }

    Metal metal = Metal::Iron;
    int turns = 1;
};

struct Door final : Component {
    void Describe(Fields& fields) override {
        fields("width", width)("color", color)("hinges", hinges)("twin", twin)("debris", debris);
        fields.Action("Open", this, &Door::Open).Action("Resize", this, &Door::Resize);
    }
    // Counting the calls lets a test tell which copy of a door was reached, and how often.
    void Open() { ++openings; }
    void Resize(int value) { width = value; }

    int width = 1, openings = 0;
    Color color;
    std::vector<Hinge> hinges;
    Ref<Door> twin;
    Template debris;
};

struct Lever final : Component {
    void Describe(Fields& fields) override { fields("onPulled", onPulled)("onMoved", onMoved); }

    Event<> onPulled;
    // The int raised here is handed to an action that takes one, such as Resize.
    Event<int> onMoved;
};

class Templates : public EngineTest {
protected:
    Templates() : EngineTest(ComponentTypes().Add<Door>("Door").Add<Lever>("Lever")) {
        // Handle has no Door of its own, so its Lever's actions must find the one on the parent.
        // The colour's last two digits are its alpha: 80 in hexadecimal is 128 of 255.
        WriteContent("templates/Door", R"(
tag: Door
Door: {width: 2, color: "#ff000080", hinges: [{metal: Gold}]}
children:
  Handle:
    position: [1, 0]
    Lever: {onPulled: Door.Open, onMoved: Door.Resize}
)");
    }
};

TEST_F(Templates, ExtendingOverridesOnlyWhatItNames) {
    // Sign is written first but is new, so it comes after the inherited Handle as Child(1). The
    // empty Lever entry names no field and must leave the inherited onPulled bound.
    const auto gate = Spawn("{extends: Door, Door: {width: 5}, children: {Sign: , Handle: {scale: 2, Lever: }}}");
    const auto door = gate->GetComponent<Door>();
    EXPECT_EQ(gate->Tag(), "Door");
    EXPECT_EQ(door->width, 5);
    EXPECT_EQ(door->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(door->hinges.at(0).metal, Metal::Gold);
    // Handle keeps its inherited position of 1 and gains a scale of 2, so its local point 1 lands
    // at 1 + 2 * 1 = 3.
    EXPECT_EQ(gate->Child(0).GetTransform().Matrix().Point({1, 0}), Vec2(3, 0));
    EXPECT_FALSE(gate->Child(0).GetComponent<Lever>()->onPulled.IsEmpty());
    EXPECT_EQ(gate->Child(1).Name(), "Sign");
    EXPECT_EQ(Template::Load("Door").Instantiate()->GetComponent<Door>()->width, 2) << "the base is untouched";
}

TEST_F(Templates, ReferencesAndActionsBindWithinEachCopy) {
    // Left refers to Right before Right appears in the file, so references can't depend on the
    // order of entries. The 9 in parentheses is a fixed argument.
    WriteContent("scenes/Hall", R"yaml(
Left: {extends: Door, Door: {twin: ../Right, debris: Door}}
Right: {extends: Door}
Switch: {Lever: {onMoved: ["../Left:Door.Open", "../Right:Door.Resize(9)"]}}
)yaml");
    Scenes::Load("Hall");
    Step();
    const auto left = Scenes::Find("Left")->GetComponent<Door>(), right = Scenes::Find("Right")->GetComponent<Door>();
    EXPECT_EQ(left->twin, right);
    EXPECT_EQ(left->debris, Template::Load("Door"));

    Scenes::Find("Right/Handle")->GetComponent<Lever>()->onPulled.Raise();
    Scenes::Find("Left/Handle")->GetComponent<Lever>()->onMoved.Raise(7);
    // Right's handle opened Right only. Left's handle raised 7, which resized Left and opened
    // nothing.
    EXPECT_EQ(std::pair(left->openings, right->openings), std::pair(0, 1));

    // The raised 3 is used by neither action: Open takes no argument, and Resize gets its fixed 9.
    // Left keeps the width of 7 from its own handle.
    Scenes::Find("Switch")->GetComponent<Lever>()->onMoved.Raise(3);
    EXPECT_EQ(left->openings, 1);
    EXPECT_EQ(std::pair(left->width, right->width), std::pair(7, 9));
}

TEST_F(Templates, EveryMistakeNamesItsFileAndLine) {
    const struct {
        const char *secondLine, *complaint;
    } cases[] = {
        {"Window: {}", "unknown component type 'Window'"},
        {"positon: [1, 2]", "unknown field 'positon'"},
        {"Door: {height: 2}", "unknown field 'height'"},
        {"Door: {width: 1.5}", "expected a whole number"},
        {"Door: {width: 3000000000}", "out of range"},
        {"Door: {width: }", "expected a whole number"},
        {"Door: {color: red}", "expected a colour"},
        {"Door: {hinges: [{metal: Tin}]}", "unknown value 'Tin'"},
        {"Door: {hinges: [{turns: 2}]}", "'metal' is required"},
        {"Door: {hinges: [{metal: Iron, turns: 0}]}", "'turns' must be positive"},
        {"Door: {twin: Nowhere}", "no object at 'Nowhere'"},
        {"children: {A: {Door: {twin: ..}}}", "lacks the component"},
        {"Door: {debris: Nothing}", "content/templates/Nothing.yaml does not exist"},
        {"Lever: {onPulled: Door.Open}", "found no Door"},
        {"children: {A: {Door: , Lever: {onPulled: Door.Slam}}}", "unknown action"},
        {"children: {A: {Door: , Lever: {onPulled: Door.Resize}}}", "does not take"},
        {"position: [1, 2, 3]", "expected a list of 2"},
        {"layer: 32", "from 0 to 31"},
        {"tag: Again", "given twice"},
        {"children: {A: {extends: Bad}}", "would contain itself"},
        {"children: &loop {A: {children: *loop}}", "nested too deeply"},
        {"scale: [1, 2}", "illegal flow end"},
    };
    for (const auto& [secondLine, complaint] : cases) {
        // Content is read once and then kept, so each case needs a fresh start to see its own
        // version of the same file.
        Restart();
        WriteContent("templates/Bad", std::string("tag: Bad\n") + secondLine);
        EXPECT_THAT([] { Template::Load("Bad").Instantiate(); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(
                        testing::StartsWith("content/templates/Bad.yaml:2: "), testing::HasSubstr(complaint))))
            << secondLine;
        // Some mistakes, such as a missing twin, concern the objects being built; even then no
        // half-made root may remain in the scene.
        EXPECT_TRUE(Scenes::Roots().empty()) << secondLine;
    }
}

TEST_F(Templates, AFileIsReadOnceAndAnAssetIsShared) {
    WriteContent("config/Hinge", "metal: Gold");
    const auto hinge = Content::Load<Hinge>("config/Hinge");
    Template::Load("Door");
    // With the files gone, the loads below can succeed only from what is already in memory.
    std::filesystem::remove_all(folder / "content");

    EXPECT_EQ(Content::Load<Hinge>("config/Hinge"), hinge);
    EXPECT_EQ(Template::Load("Door").InstantiateAt({3, 4})->GetTransform().Position(), Vec2(3, 4));
}

}  // namespace
