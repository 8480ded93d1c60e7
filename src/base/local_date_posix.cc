/*
 * The C library supplies both answers from the environment's time zone and locale.
 */
#include <langinfo.h>

#include <cerrno>
#include <clocale>

#include "base/local_date.h"

namespace zenta {

bool local_time(std::time_t time, std::tm& local) {
  // localtime_r, unlike localtime, need not read TZ itself.
  tzset();
  if (localtime_r(&time, &local) != nullptr) return true;
  if (errno == 0) errno = EOVERFLOW;
  return false;
}

std::string locale_date_format() {
  std::setlocale(LC_TIME, "");
  const char* format = nl_langinfo(D_FMT);
  return format != nullptr ? format : "";
}

}  // namespace zenta
