#pragma once

#include <string>
#include <utility>

namespace Services::Ads {

/// What one load asks the ad network for. Build a new one for every load.
class AdRequest {
public:
    class Builder {
    public:
        /// Where in the game the ad will be shown. The network only records it.
        Builder& SetPlacement(std::string value) {
            placement = std::move(value);
            return *this;
        }
        AdRequest Build() const { return AdRequest(placement); }

    private:
        std::string placement;
    };

    const std::string& Placement() const { return placement; }

private:
    explicit AdRequest(std::string placement) : placement(std::move(placement)) {}

    std::string placement;
};

}  // namespace Services::Ads
