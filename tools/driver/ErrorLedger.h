#pragma once

#include <string>
#include <vector>

namespace Driver {

/// Pairs the errors that the game logs with those that the script expects, whichever of the two comes first.
class ErrorLedger {
public:
    struct Entry {
        int line;  ///< Of the script.
        std::string text;
    };

    void Logged(int line, std::string message) { logged.push_back({line, std::move(message)}); }
    /// Excuses one error that contains `part`.
    void Expected(int line, std::string part) { expected.push_back({line, std::move(part)}); }

    /// A complaint for each error that nobody expected and each expected one that never came.
    std::vector<Entry> Complaints() const;

private:
    std::vector<Entry> logged, expected;
};

}  // namespace Driver
