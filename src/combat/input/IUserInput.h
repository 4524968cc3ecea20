#pragma once

#include <string>

namespace XLQ::Combat {

/// A source of the player's raw input.
class IUserInput {
public:
    virtual ~IUserInput() = default;

    virtual std::string Name() const = 0;
};

}  // namespace XLQ::Combat
