#include "ipf/page_workers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/paths.h"
#include "config/config_reader.h"
#include "ends_run.h"
#include "index/listings.h"
#include "index/scan.h"
#include "ipf/document.h"
#include "test_support.h"

namespace zenta {
namespace {

using testing::CapturedConsole;
using testing::exit_code_of;
using testing::read_file;
using testing::ScratchDir;

constexpr const char* kConfig =
    "HEADER = ====\n"
    "NAMELINE = 2\n"
    "NAMETAG = Area:\n"
    "NAMELEN = 40\n"
    "FILESLINE = 4\n"
    "DESCRIPTIONCOLUMN = 32\n"
    "TRAILER = End of list\n"
    "GROUPS\n"
    "Everything\n"
    "  Area 01\n  Area 02\n  Area 03\n  Area 04\n  Area 05\n  Area 06\n";

/// A file entry (name in columns 1-12, description from column 32) with `lines`
/// continuation lines.
std::string entry(int number, int lines) {
  char name[16];
  std::snprintf(name, sizeof name, "F%07d.ZIP", number);
  std::string text = std::string(name) + "    12345 01-02-97 first line of text\r\n";
  for (int i = 0; i < lines; ++i) text += std::string(31, ' ') + "more: & words.\r\n";
  return text;
}

/// An area of about 40 KB (so that its page is shared out) with `special` among its files.
std::string area(int number, const std::string& special = "") {
  char name[16];
  std::snprintf(name, sizeof name, "Area %02d", number);
  std::string text = "=========\r\nArea: " + std::string(name) + "\r\nName Size Date Text\r\n";
  for (int i = 0; i < 500; ++i) {
    text += entry(number * 1000 + i, i % 4);
    if (i == 250) text += special;
  }
  return text;
}

/// A description of `bytes` bytes of `fill` spread over continuation lines.
std::string long_description(std::size_t bytes, char fill) {
  std::string text = "BIG.ZIP             1 01-02-97 start\r\n";
  for (std::size_t done = 0; done < bytes; done += 40)
    text += std::string(31, ' ') + std::string(39, fill) + "\r\n";
  return text;
}

struct Outcome {
  std::optional<int> code;
  std::string console;
  std::string ipf;
  std::string areas;
  std::string groups;
};

Outcome render(const ScratchDir& dir, const std::string& list, unsigned workers, bool omitUndefined,
               const std::string& keys) {
  const std::string listPath = dir.write("list.lst", list);
  const std::string configPath = dir.write("list.cfg", keys + kConfig);
  Outcome outcome;
  CapturedConsole console;
  outcome.code = exit_code_of([&] {
    BookOptions options;
    options.systemName = "Test";
    options.omitUndefined = omitUndefined;
    const Configuration config = read_configuration(configPath);
    FileListReader reader;
    ScanResult scan;
    open_file_list(listPath, reader, scan);
    scan_file_list(config, reader, scan);
    write_listings(scan);
    write_document(options, config, scan, reader, "", workers);
  });
  outcome.console = console.out() + "|" + console.err();
  // The outputs are named after the list, which on Windows puts them in the working folder.
  const std::string stem = output_stem(listPath);
  outcome.ipf = read_file(stem + ".ipf");
  outcome.areas = read_file(stem + ".are");
  outcome.groups = read_file(stem + ".txt");
  for (const char* extension : {".ipf", ".are", ".txt"}) std::remove((stem + extension).c_str());
  return outcome;
}

struct WorkerCase {
  const char* label;
  std::string list;
  std::optional<int> code;  // what the run ends with
  bool omitUndefined = false;
  const char* keys = "";  // more key lines for the configuration
};

TEST(PageWorkers, PagesRenderedAheadGiveTheSameBytesResultsAndErrors) {
  const std::string trailer = "End of list\r\n";
  const std::string opening = "Opening text\r\n\r\n";
  const WorkerCase cases[] = {
      {"ordinary pages", opening + area(1) + area(2) + area(3) + area(4) + area(5) + trailer,
       std::nullopt},
      // Area 99 is in no group: /nu leaves its page out, and the pages after it move up.
      {"pages left out with /nu",
       opening + area(1) + area(99, " " + std::string(60, ':') + "\r\n") + area(2) + area(3) +
           area(4) + trailer,
       std::nullopt, true},
      // A line of 60 colons escapes to 420 bytes: error 26 in the middle of the fourth page.
      {"error in a page ahead",
       opening + area(1) + area(2) + area(3) + area(4, " " + std::string(60, ':') + "\r\n") +
           area(5) + trailer,
       26},
      // The first page grows the run's description buffer to 8192 bytes; the fourth page's
      // 1,200 periods escape to 6,000 bytes, too many for the 4096 that its own description
      // would give, but within the run's.
      {"description that fits only the run's grown buffer",
       opening + area(1, long_description(3000, 'x')) + area(2) + area(3) +
           area(4, long_description(1200, '.')) + area(5) + trailer,
       std::nullopt},
      // 1,400 colons escape to 9,800 bytes: too many even for the run's 8192.
      {"description too long for the run's buffer as well",
       opening + area(1, long_description(3000, 'x')) + area(2) + area(3) +
           area(4, long_description(1400, ':')) + area(5) + trailer,
       26},
      // Every reader of the run, the workers' too, expands the TABs.
      {"TABs expanded on every page",
       opening + area(1) + area(2, "TAB.ZIP\t\t\t12345 01-02-97\tfirst\r\n\t\t\t\tmore\r\n") +
           area(3) + area(4, "\tindented\r\n") + area(5) + trailer,
       std::nullopt, false, "TABSIZE = 8\n"},
  };
  for (const WorkerCase& c : cases) {
    ScratchDir dir;
    const Outcome alone = render(dir, c.list, 0, c.omitUndefined, c.keys);
    const Outcome ahead = render(dir, c.list, 3, c.omitUndefined, c.keys);
    EXPECT_EQ(alone.code, c.code) << c.label;
    EXPECT_EQ(ahead.code, alone.code) << c.label;
    EXPECT_EQ(ahead.console, alone.console) << c.label;
    EXPECT_EQ(ahead.areas, alone.areas) << c.label;
    EXPECT_EQ(ahead.groups, alone.groups) << c.label;
    EXPECT_GT(alone.ipf.size(), 50000u) << c.label;
    if (*c.keys != '\0') {
      EXPECT_EQ(alone.ipf.find('\t'), std::string::npos) << c.label;
    }
    EXPECT_TRUE(ahead.ipf == alone.ipf) << c.label << ": the IPF files differ (sizes "
                                        << ahead.ipf.size() << " and " << alone.ipf.size() << ")";
  }
}

}  // namespace
}  // namespace zenta
