#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/content/Fields.h"

namespace XLQ::Data {

/// What each day of the login cycle pays.
class DailyLoginRewardConfig {
public:
    static constexpr int MAX_DAY = 7;

    // The looks of a day on the login screen.
    static constexpr int DAY_CLAIMED = 1;
    static constexpr int DAY_AVAILABLE = 2;
    static constexpr int DAY_PENDING = 3;

    void Describe(Engine::Fields& fields) {
        fields.Required("defaultReward", defaultReward)("loginRewards", loginRewards);
    }

    /// Days count from 1; one that is not listed pays the default.
    AssetStruct GetLoginReward(int day) const {
        return day >= 1 && day <= std::ssize(loginRewards) ? loginRewards[day - 1] : defaultReward;
    }

private:
    AssetStruct defaultReward;
    std::vector<AssetStruct> loginRewards;
};

}  // namespace XLQ::Data
