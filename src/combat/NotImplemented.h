#pragma once

#include <stdexcept>
#include <string>

namespace XLQ::Combat {

/// Raised by an operation that a state, skill or hit object does not handle. It is thrown before anything has
/// changed, so for a live state it is how a command is turned down: the command's caller logs it and play goes on.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what + " is not implemented") {}
};

}  // namespace XLQ::Combat
