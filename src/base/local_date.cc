#include "base/local_date.h"

namespace zenta {

std::string date_format_of_picture(const std::string& text) {
  // Windows' picture ("M/d/yyyy", "dd.MM.yyyy") in strftime's terms: a run of d, M or y is
  // the day, month or year in digits (a run of more than two d or M names it, which is no
  // date in digits); text in quotes and every other character stand for themselves.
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
