/*
 * Keeps the end of the ad-free window as text in the settings store and works out from it how much
 * time is left. ToText and FromText are a matching pair, both in UTC, so a stored end reads back
 * as the same second whatever the local time zone. Postpone builds on Postponed to choose between
 * a new window and a longer one.
 */
#include "services/AdPostponer.h"

#include <cstdio>
#include <ctime>

#include "engine/Analytics.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"

namespace Orvane::Advertisements {

using std::chrono::system_clock;

std::string AdPostponer::ToText(system_clock::time_point time) {
  const std::time_t t = system_clock::to_time_t(time);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &utc);
  return buffer;
}

std::optional<system_clock::time_point> AdPostponer::FromText(const std::string& text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  // The final %c catches trailing characters: a clean text fills exactly six fields, while
  // anything after the seconds makes it seven and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
    return std::nullopt;
  // The clock counts nanoseconds in 64 bits, so years past 2200 would overflow it.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || year < 1970 ||
      year > 2200)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // Refuses days that the month does not have, such as 30 February, which pass the range checks
  // above.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

std::chrono::seconds AdPostponer::Postponed() {
  const auto now = std::chrono::time_point_cast<std::chrono::seconds>(engine::Time::UtcNow());
  const auto end = FromText(engine::Settings::GetString(TIME_STAMP, ""));
  // A missing or unreadable end reads as now: no window.
  if (!end) return std::chrono::seconds(0);
  return std::chrono::duration_cast<std::chrono::seconds>(*end - now);
}

void AdPostponer::Postpone(int hours) {
  const auto now = std::chrono::time_point_cast<std::chrono::seconds>(engine::Time::UtcNow());
  const auto remaining = Postponed();
  const auto stored = FromText(engine::Settings::GetString(TIME_STAMP, ""));
  // With an end at 12:00 and the time 10:00, 3 hours more give 15:00; if the end has passed, they
  // count from now and give 13:00.
  const system_clock::time_point base = remaining.count() <= 0 || !stored ? now : *stored;
  engine::Settings::SetString(TIME_STAMP, ToText(base + std::chrono::hours(hours)));
  engine::Analytics::CustomEvent("postpone.ads", {{"", 0}});
}

}  // namespace Orvane::Advertisements
