/*
 * Settles the ledger once errors and expectations are in: each expectation claims the first
 * unclaimed error that contains its text, and whatever is left on either side becomes a complaint.
 */
#include "ErrorLedger.h"

#include <algorithm>

namespace Driver {

std::vector<ErrorLedger::Entry> ErrorLedger::Complaints() const {
    std::vector<Entry> complaints;
    // A copy, so that claiming leaves the ledger itself unchanged.
    std::vector<Entry> unclaimed = logged;
    for (const Entry& wanted : expected) {
        const auto match = std::ranges::find_if(
            unclaimed, [&](const Entry& error) { return error.text.find(wanted.text) != std::string::npos; });
        if (match == unclaimed.end())
            complaints.push_back({wanted.line, "no error was logged with \"" + wanted.text + '"'});
        else
            unclaimed.erase(match);
    }
    for (const Entry& error : unclaimed) complaints.push_back({error.line, "unexpected error: " + error.text});
    // Stable, so on the same line a missing error stays ahead of an unexpected one.
    std::ranges::stable_sort(complaints, {}, &Entry::line);
    return complaints;
}

}  // namespace Driver
