#pragma once

#include <string>

namespace Engine {
class Fields;
}

/// What differs between one deployment of the game and another. The defaults are built in; `settings.yaml` in the
/// data folder may replace any of them, by the names below.
struct AppSettings {
    /// The settings of this run, read on first use. A mistake in the file throws, naming its line.
    static AppSettings& Current();

    void Describe(Engine::Fields& fields);

    /// Empty: the game runs its backend inside itself, on a loopback port, with its accounts in the data folder.
    std::string backendUrl;
    /// For an https backend: a file of the authorities to trust; empty for the machine's own.
    std::string backendCaFile;

    std::string adApplicationId = "0000000000000000~0000000000";
    std::string rewardedVideoAdUnitId = "0000000000000000/0000000001";
    std::string interstitialAdUnitId = "0000000000000000/0000000002";
    float adLoadSeconds = 2;          ///< How long the ad network takes to have an ad ready.
    float adRewardSeconds = 5;        ///< How long a rewarded video must be watched.
    float adInterstitialSeconds = 3;  ///< How long an interstitial shows before it can be closed.

    // The game's pages elsewhere. A build sets those it has; an empty one is not offered to players.
    std::string fanpageUrl;
    std::string groupUrl;
    std::string policyUrl;
    std::string storeUrl;
    std::string feedbackUrl;  ///< Takes the feedback form's POST.

    std::string cheatCode = "480756";  ///< The six digits that open the developer panel.
};
