#pragma once

#include <chrono>
#include <string>

#include "engine/clock/Clock.h"

// The weekend-sale clock: a sale runs every Saturday and Sunday by the local calendar. Weekdays
// are numbered Sunday 0 to Saturday 6. Countdowns are real time between now and the local
// midnight they count to, so a daylight-saving change on the way makes them an hour shorter or
// longer, as the wall clock says.
class SaleManager {
public:
    static bool IsSaleDay();
    // To the coming Monday 00:00.
    static std::string TimeUntilSaleEnd();
    // To the next Saturday 00:00 (a week away on a Saturday).
    static std::string TimeUntilNextSale();
    // The same local time of day on the next given weekday strictly after the date.
    static engine::Clock::TimePoint Next(engine::Clock::TimePoint date, int weekday);
    // Whole days, " DAYS ", then hours, minutes and seconds as two digits each.
    static std::string CountdownText(std::chrono::seconds left);
};
