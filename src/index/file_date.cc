/*
 * Turns a file's last-write time into three two-digit numbers in the locale's order. The locale's
 * format serves only as a pattern: its composites are written out first, then it is scanned for
 * the order of day, month and year and for the text between the first two, and the numbers are put
 * together here without strftime.
 */
#include "index/file_date.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "base/file_system.h"
#include "base/local_date.h"

namespace zenta {

namespace {

enum class Field { Day, Month, Year };

/// The date format with the composite conversions written out.
std::string expand_composites(const std::string& format) {
  std::string expanded;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      const char c = format[i + 1];
      if (c == 'D') {
        expanded += "%m/%d/%y";
      } else if (c == 'F') {
        expanded += "%Y-%m-%d";
      } else {
        // Copying both characters keeps "%%D" from being taken for "%D"; a lone '%' at the end is
        // copied as it is.
        expanded += format.substr(i, 2);
      }
      ++i;
    } else {
      expanded += format[i];
    }
  }
  return expanded;
}

std::string two_digits(int value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", value);
  return digits;
}

}  // namespace

std::string format_list_date(const std::tm& date, const std::string& localeDateFormat) {
  const std::string format = expand_composites(localeDateFormat);
  Field order[3];
  std::size_t found = 0;
  std::size_t firstEnd = 0;
  std::size_t secondStart = 0;
  for (std::size_t i = 0; i + 1 < format.size() && found < 3; ++i) {
    if (format[i] != '%') continue;
    const char c = format[i + 1];
    Field field;
    if (c == 'd' || c == 'e') {
      field = Field::Day;
    } else if (c == 'm') {
      field = Field::Month;
    } else if (c == 'y' || c == 'Y') {
      field = Field::Year;
    } else {
      // Stepping over the pair keeps the 'd' of "%%d" from counting as a day.
      ++i;  // another conversion, or "%%"
      continue;
    }
    if (found == 0) firstEnd = i + 2;
    if (found == 1) secondStart = i;
    order[found++] = field;
    ++i;
  }
  if (found < 3) return "invalid country info";
  // In "%d.%m.%Y" the first field ends at 2 and the second starts at 3, which gives "."; the same
  // text goes before the third number, whatever the format has there.
  const std::string separator = format.substr(firstEnd, secondStart - firstEnd);
  const int day = date.tm_mday;
  const int month = date.tm_mon + 1;
  // tm_year counts from 1900: 105 is 2005 and gives 5, written "05".
  const int year = (date.tm_year + 1900) % 100;
  int first;
  int second;
  int third;
  if (order[0] == Field::Month && order[1] == Field::Day && order[2] == Field::Year) {
    first = month, second = day, third = year;
  } else if (order[0] == Field::Day && order[1] == Field::Month && order[2] == Field::Year) {
    first = day, second = month, third = year;
  } else if (order[0] == Field::Year && order[1] == Field::Month && order[2] == Field::Day) {
    first = year, second = month, third = day;
  } else {
    // Repeated fields, such as two days and a month, also end here.
    return "invalid country info";
  }
  return two_digits(first) + separator + two_digits(second) + separator + two_digits(third);
}

int file_list_date(const std::string& path, std::string& text) {
  std::time_t modified;
  if (const int error = modification_time(path, modified); error != 0) return error;
  std::tm local;
  if (!local_time(modified, local)) return errno;
  // An unusable locale format still returns 0, with the message as the text.
  text = format_list_date(local, locale_date_format());
  return 0;
}

}  // namespace zenta
