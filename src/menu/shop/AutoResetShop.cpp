/*
 * Counts down to a stored moment and, when it is reached, stores the next one and raises the
 * event. One routine, started on enabling, drives it all: each step reads the moment from the
 * preferences, writes the label and waits a real second. WriteMoment and ReadMoment must agree on
 * the text format, since what one stores the other has to accept.
 */
#include "menu/shop/AutoResetShop.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>

#include "core/util/TimeHelper.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Shop {

void AutoResetShop::Describe(Engine::Fields& fields) {
    fields("hourReset", hourReset).Required("timeTxt", timeTxt)("actOnCountDown", actOnCountDown);
    fields.Action("ClearKey", this, &AutoResetShop::ClearKey);
    fields.Action("Clear", this, &AutoResetShop::Clear);
}

std::string AutoResetShop::WriteMoment(Engine::DateTime moment) {
    const auto time = moment.ToLocalTime();
    const auto days = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{days};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - days)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<Engine::DateTime> AutoResetShop::ReadMoment(std::string_view text) {
    int year = 0, hour = 0, minute = 0, second = 0;
    unsigned month = 0, day = 0;
    char rest = 0;
    const std::string copy(text);
    // Exactly six fields must be read. The trailing %c catches anything left over: a text with one
    // more character gives seven and is refused, like one that is too short.
    if (std::sscanf(copy.c_str(), "%4d-%2u-%2u %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &rest) !=
        6)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // The scan checks the shape alone. A 30 February or an hour of 24 passes it and is refused
    // here.
    if (!date.ok() || year < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return Engine::DateTime(year, month, day, hour, minute, second);
}

void AutoResetShop::OnEnabled() {
    // Enabling again must not leave two loops running, each with its own wait and its own
    // renewals.
    StopAllRoutines();
    StartRoutine(UpdateTime());
}

void AutoResetShop::ResetTime() {
    const auto span =
        std::chrono::duration_cast<Engine::DateTime::Ticks>(std::chrono::duration<double>(hourReset * 3600));
    // The moment is stored before the event is raised, so a listener that reads it finds the new
    // one. With 4 hours the span is 14400 seconds.
    Engine::Preferences::Set(TIME_RESET_KEY, WriteMoment(TimeHelper::Now() + span));
    actOnCountDown.Raise();
}

void AutoResetShop::ClearKey() {
    // A running countdown finds the key missing at its next step and renews at once, event
    // included.
    Engine::Preferences::Delete(TIME_RESET_KEY);
}

void AutoResetShop::ReadStoredMoment() {
    // A first start has no moment, so it counts as a renewal and raises the event too.
    if (!Engine::Preferences::Has(TIME_RESET_KEY)) ResetTime();
    const auto text = Engine::Preferences::Get(TIME_RESET_KEY);
    const auto moment = ReadMoment(text);
    // A text that cannot be read keeps the count where it was, so that the next tick writes a fresh moment.
    if (!moment) return Engine::Log::Error("The offers' renewal time cannot be read: {}", text);
    secs = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(*moment - TimeHelper::Now()).count());
}

Engine::Routine AutoResetShop::UpdateTime() {
    for (;;) {
        // The moment is read at every step, so that the count stays true when the device's clock moves.
        ReadStoredMoment();
        const int shown = std::max(secs, 0);
        // 3661 seconds show as 01:01:01. A moment already past shows as zeros, not as a negative
        // time.
        timeTxt->SetText(fmt::format(fmt::runtime(TIME_FORMAT),
                                     fmt::format("{:02}:{:02}:{:02}", shown / 3600 % 24, shown / 60 % 60, shown % 60)));
        const bool due = secs <= 1;
        // A successful read replaces this value at the next step. The decrement matters when the
        // stored text cannot be read: the count then still falls until a renewal is due.
        --secs;
        if (due) {
            ResetTime();
            // A renewal that is already due again would spin; it waits its second like any other step.
            ReadStoredMoment();
            // With a new moment ahead, the loop starts over without waiting, so the label jumps
            // from its last second straight to the new span.
            if (secs > 1) continue;
        }
        co_await Engine::RealSeconds(1);
    }
}
}  // namespace XLQ::Entry::Shop
