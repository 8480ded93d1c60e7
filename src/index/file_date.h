#pragma once

#include <ctime>
#include <string>

namespace zenta {

/// Formats day, month and two-digit year in the date order of a D_FMT-style locale format
/// ("%m/%d/%y", "%d.%m.%Y", ...); "invalid country info" when the order is none of
/// month-day-year, day-month-year or year-month-day.
std::string format_list_date(const std::tm& date, const std::string& localeDateFormat);

/// Fills `text` with the last-write date of the file at `path` in the current locale's date
/// order and separator. Returns 0, or the errno of the call that failed (text untouched).
int file_list_date(const std::string& path, std::string& text);

}  // namespace zenta
