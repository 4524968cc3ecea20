/*
 * Loads the deployment settings once, when they are first asked for, and shares that single object
 * with every caller. `Describe` both maps the file's names to the fields and checks the values.
 */
#include "core/AppSettings.h"

#include "engine/content/Content.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/System.h"

namespace {

constexpr std::string_view FILE_NAME = "settings.yaml";

AppSettings ReadSettings() {
    using namespace Engine;
    // Without a file the built-in defaults are returned directly, and `Describe` is not run on
    // them.
    if (!DataFolder::Exists(FILE_NAME)) return {};
    return Fields::Parse<AppSettings>(Content::ParseFile(DataFolder::PathOf(FILE_NAME)));
}

struct LoadedSettings final : Engine::System {
    AppSettings settings = ReadSettings();
};

}  // namespace

AppSettings& AppSettings::Current() {
    // Returns a reference to the shared object, so a change made by one caller is seen by all.
    return Engine::GetSystem<LoadedSettings>().settings;
}

void AppSettings::Describe(Engine::Fields& fields) {
    fields("backendUrl", backendUrl)("backendCaFile", backendCaFile);
    fields("adApplicationId", adApplicationId);
    fields("rewardedVideoAdUnitId", rewardedVideoAdUnitId)("interstitialAdUnitId", interstitialAdUnitId);
    fields("adLoadSeconds", adLoadSeconds)("adRewardSeconds", adRewardSeconds);
    fields("adInterstitialSeconds", adInterstitialSeconds);
    fields("fanpageUrl", fanpageUrl)("groupUrl", groupUrl)("policyUrl", policyUrl)("storeUrl", storeUrl);
    fields("feedbackUrl", feedbackUrl)("cheatCode", cheatCode);

    // Evaluated after the fields are read. "123456" passes, "12345" fails on its length, and
    // "12a456" fails because a non-digit is found at index 2.
    const bool sixDigits = cheatCode.size() == 6 && cheatCode.find_first_not_of("0123456789") == std::string::npos;
    fields.Check(sixDigits, "cheatCode", "must be six digits");
    fields.Check(adLoadSeconds >= 0, "adLoadSeconds", "must not be negative");
    fields.Check(adRewardSeconds >= 0, "adRewardSeconds", "must not be negative");
    fields.Check(adInterstitialSeconds >= 0, "adInterstitialSeconds", "must not be negative");
}
