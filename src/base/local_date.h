#pragma once

#include <ctime>
#include <string>

namespace zenta {

/// The date and time of `time` in the local time zone; false, with errno set, when the
/// system cannot give it.
bool local_time(std::time_t time, std::tm& local);

/// The user's short date format in strftime's conversions ("%m/%d/%y", "%d.%m.%Y"): on POSIX
/// that of LC_TIME from the environment, on Windows that of the user's locale.
std::string locale_date_format();

/// A short date format of Windows ("M/d/yyyy", "dd.MM.yyyy", text in quotes) in strftime's
/// conversions: a run of d, M or y is the day, month or year in digits; a run of more than two
/// d or M, which names the day or the month, and every other character stand for themselves.
std::string date_format_of_picture(const std::string& picture);

}  // namespace zenta
