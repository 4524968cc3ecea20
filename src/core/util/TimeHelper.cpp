/*
 * Answers calendar questions by cutting moments down to their dates, so the time of day never
 * affects a result.
 */
#include "core/util/TimeHelper.h"

#include "engine/platform/Clock.h"

using Engine::DateTime;

DateTime TimeHelper::Now() {
    return DateTime(Engine::Clock::Now());
}

bool TimeHelper::IsPassedDay(DateTime fromDateTime, DateTime toDateTime) {
    return toDateTime.Date() > fromDateTime.Date();
}

DateTime TimeHelper::StartDayOfMoment(DateTime moment) {
    return moment.Date();
}

DateTime TimeHelper::StartOfNextWeek(DateTime now) {
    constexpr int DAYS_PER_WEEK = 7;
    // `DayOfWeek` counts from Sunday as 0, so a Wednesday (3) adds 4 days and a Sunday adds 7.
    return now.Date() + (DAYS_PER_WEEK - now.DayOfWeek()) * ONE_DAY;
}
