#include <windows.h>

#include <cerrno>

#include "base/local_date.h"
#include "base/wide_text.h"

namespace zenta {

bool local_time(std::time_t time, std::tm& local) {
  _tzset();  // TZ, when set, as the C library reads it
  if (localtime_s(&local, &time) == 0) return true;
  errno = EOVERFLOW;
  return false;
}

std::string locale_date_format() {
  wchar_t picture[96];
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, picture, 96) == 0) return "";
  // Windows' picture ("M/d/yyyy", "dd.MM.yyyy") in strftime's terms: a run of d, M or y is
  // the day, month or year in digits (a run of more than two d or M names it, which is no
  // date in digits); text in quotes and every other character stand for themselves.
  const std::string text = utf8_from_wide(picture);
  std::string format;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\'') {
      const std::size_t close = text.find('\'', i + 1);
      const std::size_t end = close == std::string::npos ? text.size() : close;
      format += text.substr(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    std::size_t run = 1;
    while (i + run < text.size() && text[i + run] == c) ++run;
    if (c == 'd' && run <= 2) {
      format += "%d";
    } else if (c == 'M' && run <= 2) {
      format += "%m";
    } else if (c == 'y') {
      format += run <= 2 ? "%y" : "%Y";
    } else if (c == '%') {
      format += std::string(run * 2, '%');
    } else {
      format += text.substr(i, run);
    }
    i += run;
  }
  return format;
}

}  // namespace zenta
