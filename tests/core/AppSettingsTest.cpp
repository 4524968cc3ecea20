/*
 * Checks that a settings file overrides the cheat code it names while the backend address keeps
 * its default.
 */
#include "core/AppSettings.h"

#include "engine/platform/DataFolder.h"
#include "support/EngineTest.h"

using AppSettingsTest = EngineTest;

TEST_F(AppSettingsTest, TheFileReplacesOnlyWhatItNames) {
    // The leading zero has to survive, so the value must be read as text.
    Engine::DataFolder::Write("settings.yaml", "cheatCode: 012345");
    EXPECT_EQ(AppSettings::Current().cheatCode, "012345");
    EXPECT_EQ(AppSettings::Current().backendUrl, AppSettings().backendUrl);
}
