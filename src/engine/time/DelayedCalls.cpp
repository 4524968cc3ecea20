/*
 * Keeps named calls in one list until their game time has come. Cancelling only clears an entry's
 * owner. Run skips such entries and those whose owner has died, and erases both after its loop, so
 * a call may cancel others while the list is being walked.
 */
#include "engine/time/DelayedCalls.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/time/Time.h"

namespace Engine {

constexpr std::hash<std::string_view> HashOf;

bool DelayedCalls::Entry::Is(const Tracked& other, std::string_view name) const {
    return owner == other.Id() && nameHash == HashOf(name);
}

void DelayedCalls::Add(const Tracked& owner, std::string_view name, float delay, std::optional<float> interval,
                       std::function<void()> call) {
    entries.push_back({owner.Id(), HashOf(name), Time::Now() + delay, interval, std::move(call)});
}

bool DelayedCalls::IsPending(const Tracked& owner, std::string_view name) const {
    return std::ranges::any_of(entries, [&](const Entry& entry) { return entry.Is(owner, name); });
}

void DelayedCalls::Cancel(const Tracked& owner, std::string_view name) {
    for (Entry& entry : entries)
        if (entry.Is(owner, name)) entry.owner = {};
}

void DelayedCalls::CancelAll(const Tracked& owner) {
    for (Entry& entry : entries)
        if (entry.owner == owner.Id()) entry.owner = {};
}

void DelayedCalls::Run() {
    const double now = Time::Now() + FrameClock::TOLERANCE;
    const bool isTimeStopped = Time::Delta() == 0;
    // The end is fixed here, so an entry added by a call waits for the next Run, even with no
    // delay.
    for (std::size_t i = 0, end = entries.size(); i < end; ++i) {
        Entry& entry = entries[i];
        if (entry.due > now || !entry.owner.IsAlive() || (entry.interval && isTimeStopped)) continue;
        // Counting from due, not now, keeps the rhythm: an interval of 0.5 due at 1.0 but run at
        // 1.1 is next due at 1.5.
        if (entry.interval)
            entry.due += *entry.interval;
        else
            entry.owner = {};

        // The call may add entries and so move this one: it runs from a local.
        auto call = std::move(entry.call);
        Log::Guard(call);
        entries[i].call = std::move(call);
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsAlive(); });
}

}  // namespace Engine
