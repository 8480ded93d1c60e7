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
  return date_format_of_picture(utf8_from_wide(picture));
}

}  // namespace zenta
