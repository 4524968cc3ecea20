/*
 * Checks that preferences survive a restart and that a file which cannot be read is kept aside
 * instead of stopping the engine.
 */
#include "engine/platform/Preferences.h"

#include "engine/platform/DataFolder.h"
#include "support/EngineTest.h"

using namespace Engine;

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, ChangesOutlastTheRun) {
    Preferences::Set("Name", "灯 \"one\"\ntwo");
    // An empty value is still a value: Has tells it from a missing key, for which Get also returns
    // "".
    Preferences::Set("Empty", "");
    Preferences::Set("Gone", "soon");
    Preferences::Delete("Gone");
    Restart();

    EXPECT_EQ(Preferences::Get("Name"), "灯 \"one\"\ntwo");
    EXPECT_TRUE(Preferences::Has("Empty"));
    EXPECT_FALSE(Preferences::Has("Gone"));
    EXPECT_EQ(Preferences::Get("Gone"), "");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    // Cut short, a value of the wrong type, and no content at all.
    for (const char* damaged : {"{\"Name\": \"cut", "{\"Name\": 7}", ""}) {
        DataFolder::Write("preferences.json", damaged);
        Restart();
        EXPECT_FALSE(Preferences::Has("Name")) << damaged;
        EXPECT_EQ(DataFolder::Read("preferences.json.damaged"), damaged);
    }
}
