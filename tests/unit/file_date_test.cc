/*
 * Tests how a date is written in the order and separator of a format, how Windows date pictures
 * become such formats, and how a file's last write time becomes that text. The first two parts
 * work on fixed dates and strings. The last needs process-wide state, so TimeSettings changes the
 * time zone and locale variables for one scope, and file_written_at gives a scratch file a known
 * time before file_list_date reads it.
 */
#include "index/file_date.h"

#include <gtest/gtest.h>
#include <sys/time.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "base/local_date.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::ScratchDir;

// struct tm counts years from 1900 and months from 0, so 1997-12-24 is stored as 97, 11, 24. The
// weekday and day of the year stay 0, as mktime is not called.
std::tm date(int year, int month, int day) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = 12;
  return tm;
}

struct FormatCase {
  const char* format;
  std::tm date;
  std::string expected;
};

TEST(FormatListDate, FollowsTheLocalesOrderAndSeparatorWithTwoDigitFields) {
  const std::tm christmas97 = date(1997, 12, 24);
  // Accepted orders are month-day-year, day-month-year and year-month-day; a year in the middle,
  // year-day-month or a missing field gives the error text. %Y is cut to two digits as %y is, so
  // 2000 becomes 00, and %F and %D count as the formats they stand for.
  const FormatCase cases[] = {
      {"%m/%d/%y", christmas97, "12/24/97"},
      {"%d.%m.%Y", christmas97, "24.12.97"},
      {"%Y-%m-%d", christmas97, "97-12-24"},
      {"%F", christmas97, "97-12-24"},
      {"%D", christmas97, "12/24/97"},
      {"%m-%d-%y", christmas97, "12-24-97"},
      {"%Y/%m/%d", christmas97, "97/12/24"},
      {"%e.%m.%Y", christmas97, "24.12.97"},
      {"%d. %m. %Y", christmas97, "24. 12. 97"},
      {"%Y%m%d", christmas97, "971224"},
      {"%m/%d/%y", date(2005, 3, 5), "03/05/05"},
      {"%d.%m.%Y", date(2000, 1, 9), "09.01.00"},
      {"%Y-%m-%d", date(1980, 10, 31), "80-10-31"},
      {"%y/%d/%m", christmas97, "invalid country info"},
      {"%d/%y/%m", christmas97, "invalid country info"},
      {"%d.%m", christmas97, "invalid country info"},
      {"%H:%M", christmas97, "invalid country info"},
      {"", christmas97, "invalid country info"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(format_list_date(c.date, c.format), c.expected) << '"' << c.format << '"';
  }
}

// Windows gives the user's short date as a picture: it is read in the same order of day,
// month and year, with the same separator, as the locale's format on Linux.
TEST(FormatListDate, ReadsWindowsShortDatePicturesInTheirOrder) {
  struct PictureCase {
    const char* picture;
    const char* format;
    std::string expected;  // of 1997-12-24
  };
  // Quotes around literal text are dropped, and a literal percent sign is doubled so that it does
  // not start a field. In "100% d-M-y" the text before the first field does not reach the date,
  // which is 24-12-97. MMM is copied unchanged, so the format has no month field and is refused.
  const PictureCase cases[] = {
      {"M/d/yyyy", "%m/%d/%Y", "12/24/97"},    // en-US
      {"dd.MM.yyyy", "%d.%m.%Y", "24.12.97"},  // de-DE
      {"yyyy-MM-dd", "%Y-%m-%d", "97-12-24"},  // sv-SE
      {"d/M/yy", "%d/%m/%y", "24/12/97"},
      {"dd'.'MM'.'yy", "%d.%m.%y", "24.12.97"},
      {"100% d-M-y", "100%% %d-%m-%y", "24-12-97"},
      {"dd MMM yyyy", "%d MMM %Y", "invalid country info"},  // the month by its name
      {"dddd", "dddd", "invalid country info"},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(date_format_of_picture(c.picture), c.format) << c.picture;
    EXPECT_EQ(format_list_date(date(1997, 12, 24), date_format_of_picture(c.picture)), c.expected)
        << c.picture;
  }
}

/// Sets TZ and the locale variables for one test and puts them back afterwards.
class TimeSettings {
 public:
  TimeSettings(const char* tz, const char* locale) {
    for (Saved& saved : saved_) {
      // The value is copied, because a later setenv may invalidate the pointer from getenv. No
      // value means the variable was unset, which differs from set but empty.
      if (const char* value = std::getenv(saved.name)) saved.value = value;
    }
    setenv("TZ", tz, 1);
    setenv("LC_ALL", locale, 1);
    // Makes the C library take up the new TZ.
    tzset();
    // A null locale only asks for the current name. It is copied because later setlocale calls may
    // overwrite the returned string.
    locale_ = std::setlocale(LC_TIME, nullptr);
  }

  ~TimeSettings() {
    for (const Saved& saved : saved_) {
      if (saved.value) {
        setenv(saved.name, saved.value->c_str(), 1);
      } else {
        unsetenv(saved.name);
      }
    }
    // Must follow the loop, so that the restored TZ is the one read.
    tzset();
    std::setlocale(LC_TIME, locale_.c_str());
  }

  // A copy would restore the settings a second time, when it is destroyed.
  TimeSettings(const TimeSettings&) = delete;
  TimeSettings& operator=(const TimeSettings&) = delete;

 private:
  struct Saved {
    const char* name;
    std::optional<std::string> value;
  };
  Saved saved_[2] = {{"TZ", std::nullopt}, {"LC_ALL", std::nullopt}};
  std::string locale_;
};

std::string file_written_at(const ScratchDir& dir, std::time_t when) {
  const std::string path = dir.write("FILES.LST", "list\n");
  const auto seconds = static_cast<decltype(timeval::tv_sec)>(when);
  // The first entry is the access time, the second the modification time. They are set after the
  // write, which would itself stamp the file with the current time.
  const timeval times[2] = {{seconds, 0}, {seconds, 0}};
  EXPECT_EQ(utimes(path.c_str(), times), 0);
  return path;
}

struct StampCase {
  const char* tz;
  std::time_t when;
  std::string expected;
};

TEST(FileListDate, GivesTheLastWriteDateInLocalTime) {
  // In a POSIX TZ string the sign is reversed: XYZ-10 is ten hours ahead of UTC, so 23:30 on the
  // 24th becomes 09:30 on the 25th.
  const StampCase cases[] = {
      {"UTC", 882964800, "12/24/97"},     // 1997-12-24 12:00 UTC
      {"UTC", 883006200, "12/24/97"},     // 1997-12-24 23:30 UTC
      {"XYZ-10", 883006200, "12/25/97"},  // ten hours east of UTC it is the next day
      {"UTC", 1118145600, "06/07/05"},    // 2005-06-07 12:00 UTC
  };
  for (const StampCase& c : cases) {
    ScratchDir dir;
    TimeSettings settings(c.tz, "C");
    const std::string path = file_written_at(dir, c.when);
    // A starting value that no case expects, so a call that returns 0 without writing the text is
    // noticed.
    std::string text = "unchanged";
    EXPECT_EQ(file_list_date(path, text), 0) << c.tz << " " << c.when;
    EXPECT_EQ(text, c.expected) << c.tz << " " << c.when;
  }
}

TEST(FileListDate, MissingFileReturnsItsErrorAndLeavesTheTextAlone) {
  ScratchDir dir;
  TimeSettings settings("UTC", "C");
  std::string text = "unchanged";
  const int result = file_list_date(dir.file("nowhere.lst"), text);
  EXPECT_NE(result, 0);
  EXPECT_EQ(result, ENOENT);
  EXPECT_EQ(text, "unchanged");
}

}  // namespace
}  // namespace zenta
