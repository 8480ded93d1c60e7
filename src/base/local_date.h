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

}  // namespace zenta
