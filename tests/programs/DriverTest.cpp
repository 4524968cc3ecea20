/*
 * Checks the script driver from outside: a test writes a script into its own folder, runs the
 * driver on it and judges the exit status, the output and the error text. AddScene puts a copy of
 * the driver and its content into that folder, and Drive looks in the folder's bin first, so later
 * runs of the same test use the copy. The failure tests walk tables that pair an input with a
 * piece of the complaint it must cause.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "ProgramTest.h"
#include "engine/render/Image.h"

using testing::HasSubstr;

namespace {

class DriverTest : public ProgramTest {
protected:
    // Each call overwrites the same script file, while other files, such as a route, stay for the
    // next call. The relative bin is found because Run changes into the test's folder first;
    // without AddScene there is no bin, and the search goes on to the built driver.
    Outcome Drive(std::string_view script, std::string_view options = "") const {
        WriteFile("script", script);
        return Run(fmt::format("PATH=bin:$PATH lanternfall-drive {} script", options));
    }

    /// The driver finds its content beside itself, so the test goes on with a copy of both.
    void AddScene(std::string_view name, std::string_view yaml) const {
        // The content is copied with its links followed, so the new scene lands among real files
        // of the test's own and not in the build. mkdir fails if bin is already there, so a test
        // can add only one scene.
        const Outcome copied = Run(R"sh(
            build=$(dirname "$(command -v lanternfall-drive)")/..
            mkdir bin && cp "$build/bin/lanternfall-drive" bin && cp -rL "$build/content" . && ln -s "$build/baked" .)sh");
        ASSERT_EQ(copied.status, 0) << copied.errors;
        WriteFile(fmt::format("content/scenes/{}.yaml", name), yaml);
    }
};

TEST_F(DriverTest, OneSeedGivesOneRun) {
    std::string script = "scene Dev/Kit\n";
    // A dump after each of the ten bursts lets a difference show at any stage of the run. The run
    // with seed 8 proves that the dumps do depend on the seed; otherwise equal outputs would say
    // little.
    for (int i = 0; i < 10; ++i) script += "monkey 5\ndump\n";

    const Outcome first = Drive(script, "--seed 7");
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(Drive(script, "--seed 7").output, first.output);
    EXPECT_NE(Drive(script, "--seed 8").output, first.output);
}

TEST_F(DriverTest, AFailureNamesItsLineAndEndsTheScript) {
    // The quoted "# 1" must come back whole in the complaint: a # inside quotes starts no comment.
    // "Upgrad" must fail although the scene shows "Upgrade", so a label is not matched by its
    // beginning.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "unknown command 'dance'"},
        {"wait soon", "expected a number of seconds"},
        {"wait 1 2", "unexpected '2'"},
        {"press Hyper", "unknown key 'Hyper'"},
        {"type \"open", "a quote is not closed"},
        {"expect text \"# 1\"", "expected text \"# 1\""},
        {"expect no text \"Upgrade\"", "expected no text"},
        {"until scene Dev 0.5", "after 0.5 s: expected scene"},
        {"tap \"Nothing\"", "\"Nothing\" was not found"},
        {"tap \"Reset\"", "\"Reset\" is disabled"},
        {"tap Buttons/Accept", "\"Buttons/Accept\" is hidden"},
        {"expect label \"Upgrad\"", "expected label \"Upgrad\""},
        {"select villain 1", "expected hero"},
        {"select hero 2", "there is no hero 2"},
        {"select hero 0 Claw", "hero 0 has no weapon 'Claw'"},
        {"select hero 1 Axe", "hero 1 has no weapon 'Axe'"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = Drive(fmt::format("scene Dev/Kit # a comment\n\n{}\ndump\n", command));
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.errors, HasSubstr(std::string("script:3: ") + complaint));
        EXPECT_EQ(outcome.output, "") << command;
    }
}

// The bot's failures name the route's line: a step written wrongly, and a hero who gets nowhere (the playground's
// left wall stands before its first cell).
TEST_F(DriverTest, ARouteFailureNamesTheRouteLine) {
    // Each complaint is joined to "script:2: route", so the first case expects "script:2: route:2:
    // unknown step 'fly'": the script's line, then the route's. The last one ends at "2." to leave
    // the decimals of the position open.
    const std::pair<const char*, const char*> cases[] = {
        {"hero 0 Sword\nfly 10\n", ":2: unknown step 'fly'"},
        {"deaths -1\n", ":1: deaths takes a whole number from 0"},
        {"to 12\njump twice at\n", ":2: expected an x to do it at"},
        {"to 0\n", ":1: 'to 0' made no progress for 12 s at 2."},
    };
    for (const auto& [route, complaint] : cases) {
        WriteFile("route", route);
        const Outcome run = Drive("stage test\nroute route\n");
        EXPECT_NE(run.status, 0) << route;
        EXPECT_THAT(run.errors, HasSubstr(fmt::format("script:2: route{}", complaint))) << route;
    }
    // This route is well formed, so only the lack of a stage can make the run fail.
    WriteFile("route", "to 30\n");
    EXPECT_THAT(Drive("route route\n").errors, HasSubstr("script:1: route needs a running stage"));
}

// A route's loadout goes into the player's records before its stage starts: what the hero starts the stage with is
// what the menus would make of those records.
TEST_F(DriverTest, ARoutesLoadoutIsWhatTheHeroStartsWith) {
    // The row serves "loadout raised" below, and the file's lack of a row "elsewhere" gives the
    // last complaint of the table.
    WriteFile("loadouts.yaml", "raised: {hero: 1, properties: [5, 5, 9, 5, 5, 5], weapon: [Claw, 1, 2]}\n");
    // Returns the hero's full health at the start of the stage under the given route. A failed run
    // gives 0, as parsing its output could throw; the check inside is an EXPECT because a fatal
    // one cannot stand in a function that returns a value.
    const auto health = [this](std::string_view route) {
        WriteFile("route", route);
        const Outcome run = Drive("loadout route\nstage test\ndump\n");
        EXPECT_EQ(run.status, 0) << route << run.errors;
        return run.status ? 0.0 : nlohmann::json::parse(run.output)["hero"]["maxHp"].get<double>();
    };
    const double fresh = health("hero 0 Sword\n");
    const double leveled = health("hero 0 Sword\nlevel 5\n");
    EXPECT_GT(leveled, fresh);
    EXPECT_GT(health("hero 0 Sword\nlevel 5 5 9 5 5 5\n"), leveled) << "past the first cap, which rises";
    EXPECT_EQ(health("hero 0 Sword\nlevel 5\nweapon Sword 3 stars 1\n"), leveled) << "a weapon adds no health";
    const double dressed = health("hero 0 Sword\ngear 1201 0\n");
    EXPECT_GT(dressed, fresh);
    EXPECT_GT(health("hero 0 Sword\ngear 1201 20\n"), dressed);
    EXPECT_GT(health("loadout raised\n"), health("hero 1 Claw\n"));

    // The first case is refused because one property is still at 3, while "5 5 9 5 5 5" above
    // passes with all six at 5 or more.
    const std::pair<const char*, const char*> cases[] = {
        {"level 9 3 5 5 5 5\n", "the cap of 5 rises only once all six properties stand at it"},
        {"level 5 5\n", "one level for each of the six properties"},
        {"hero 0 Sword\nweapon Sword 21\n", "a weapon's level is at most 20"},
        {"hero 0 Sword\nweapon Sword 2 stars 5\n", "a weapon has at most 4 stars"},
        {"hero 0 Sword\nweapon Claw 2\n", "hero 0 has no weapon 'Claw'"},
        {"gear 77 1\n", "there is no gear 77"},
        {"loadout elsewhere\n", "loadouts.yaml has no row elsewhere"},
    };
    for (const auto& [route, complaint] : cases) {
        WriteFile("route", route);
        const Outcome run = Drive("loadout route\nstage test\n");
        EXPECT_EQ(run.status, 1) << route;
        EXPECT_THAT(run.errors, HasSubstr(complaint)) << route;
    }
}

// The first stage's ridge is a wall too high for two jumps: the bot slides down it, and climbs it only when the route
// says so, by leaping off it and back.
TEST_F(DriverTest, TheBotClimbsAWallWhenTheRouteSays) {
    WriteFile("route", "to 130\nto 162\nto 273\n");
    const Outcome stuck = Drive("stage story 1 1\nroute route\n");
    EXPECT_THAT(stuck.errors, HasSubstr("route:3: 'to 273' made no progress for 12 s at 162."));

    WriteFile("route", "to 130\nto 162\nwall up\nto 273\n");
    const Outcome climbed = Drive("stage story 1 1\nroute route\nexpect result won\n");
    EXPECT_EQ(climbed.status, 0) << climbed.errors;
    // The driver reports a won stage on the error stream, so text there does not by itself mean
    // failure.
    EXPECT_THAT(climbed.errors, HasSubstr("stage 1-1 won in"));
}

TEST_F(DriverTest, ALoggedErrorFailsTheRunUnlessItIsExpected) {
    AddScene("Broken", "Thing: {Nonsense: {}}");

    const std::pair<const char*, const char*> cases[] = {
        {"expect error \"Nonsense\"\nscene Broken", ""},
        {"scene Broken\nexpect error \"Nonsense\"", ""},
        {"wait 1\nscene Broken", "script:2: unexpected error"},
        {"expect error \"Nonsense\"\nscene Broken\nscene Broken", "script:3: unexpected error"},
        {"expect error \"Nonsense\"", "script:1: no error was logged"},
    };
    for (const auto& [script, complaint] : cases) {
        const Outcome outcome = Drive(script);
        // An empty complaint marks a script that must pass: the status has to be 0, and the check
        // below then matches any text.
        EXPECT_EQ(outcome.status, *complaint ? 1 : 0) << script << '\n' << outcome.errors;
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    }
}

TEST_F(DriverTest, TheMonkeyDeclinesToQuit) {
    AddScene("Question", R"(
Screen:
  Canvas: {}
  children:
    Title: {extends: UI/Kit/Title, UiText: {text: "QUIT GAME?"}}
    Decline: {extends: UI/Kit/PlainButton, position: [-200, 0]}
    Accept: {extends: UI/Kit/GoldButton, position: [200, 0], Visibility: {}, Button: {onClick: Visibility.Hide}}
)");
    // Accept hides itself when pressed, so finding it after the monkey's turn means that it was
    // left alone. The tap then proves that the button works, as a dead one would pass the first
    // check too.
    const Outcome outcome =
        Drive("scene Question\nmonkey 30\nexpect button Accept\ntap Accept\nexpect no button Accept");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
}

TEST_F(DriverTest, DumpsAndShotsShowTheRunAtTheSizeAskedFor) {
    const Outcome outcome = Drive("scene Dev/Kit\nwait 2\ndump\nshot frame.png", "--size 800x600");
    // The script dumps once, so the whole output is a single JSON document; a second dump would
    // make this throw.
    const auto dump = nlohmann::json::parse(outcome.output);
    EXPECT_EQ(dump["scene"], "Dev/Kit");
    EXPECT_NEAR(dump["time"].get<double>(), 2, 0.1);
    EXPECT_THAT(dump["texts"].get<std::vector<std::string>>(), testing::Contains("Upgrade"));
    EXPECT_THAT(dump["buttons"].get<std::vector<std::string>>(), testing::Contains(testing::EndsWith("/Upgrade")));
    EXPECT_EQ(Engine::Image::LoadPng(folder / "frame.png").Width(), 800);
}

TEST_F(DriverTest, BadOptionsAndSettingsStopTheStart) {
    WriteFile("settings.yaml", "backendUrl: http://localhost:9\ncheatCode: 12ab\n");
    const std::pair<const char*, const char*> cases[] = {{"--clock 2026-02-30T09:00:00", "--clock needs"},
                                                         {"--size 0x720", "--size needs"},
                                                         {"--data .", "settings.yaml:2"}};
    for (const auto& [options, complaint] : cases) {
        const Outcome outcome = Drive("dump", options);
        EXPECT_EQ(outcome.status, 1) << options;
        EXPECT_THAT(outcome.errors, HasSubstr(complaint));
    }
}

}  // namespace
