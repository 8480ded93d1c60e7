#include "html/web_page_workers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/config_reader.h"
#include "ends_run.h"
#include "html/book_folder.h"
#include "html/web_book.h"
#include "index/listings.h"
#include "index/scan.h"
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
    "First\n"
    "  Area 01\n  Area 02\n  Area 03\n\n"
    "Second\n"
    "  Area 04\n  Area 05\n  Area 06\n";

/// An area of `files` entries (names in columns 1-12, descriptions from column 32, some with
/// continuation lines and other lines between), with `special` after its tenth entry; an area
/// without entries has a line of text.
std::string area(int number, int files, const std::string& special = "") {
  char name[16];
  std::snprintf(name, sizeof name, "Area %02d", number);
  std::string text = "=========\r\nArea: " + std::string(name) + "\r\nName Size Date Text\r\n";
  if (files == 0) text += "(no files yet)\r\n";
  for (int i = 0; i < files; ++i) {
    char entry[80];
    std::snprintf(entry, sizeof entry, "F%03d%04d.ZIP    12345 01-02-97 text <&> \x82\x9A %d\r\n",
                  number, i, i);
    text += entry;
    for (int more = 0; more < i % 3; ++more) text += std::string(31, ' ') + "more words\r\n";
    if (i % 50 == 7) text += "--- other line ---\r\n";
    if (i == 10) text += special;
  }
  return text;
}

/// Records what the web book tells its listener, in order. When the book's folder is made it
/// can put in the place of one page a link to /dev/full, a file that takes no bytes.
class Recorder final : public WebBookListener {
 public:
  explicit Recorder(const char* fullPage) : fullPage_(fullPage) {}
  void book_begins(const std::string& folder) override {
    seen += "begins\n";
    if (fullPage_ != nullptr)
      std::filesystem::create_symlink("/dev/full", folder + "/" + fullPage_);
  }
  void area_page(std::string_view page, std::string_view name) override {
    seen += std::string(page) + " " + std::string(name) + "\n";
  }
  void file_entry(std::string_view term, std::string_view description,
                  std::string_view anchor) override {
    seen += std::string(term) + "|" + std::string(description) + "|" + std::string(anchor) + "\n";
  }
  void book_ends() override { seen += "ends\n"; }
  std::string seen;

 private:
  const char* fullPage_;
};

struct Outcome {
  std::optional<int> code;
  std::string console;
  std::string told;
  std::map<std::string, std::string> files;  // of the book's folder and the one it is built in
};

struct BookCase {
  const char* label;
  std::string list;
  std::optional<int> code;  // what the run ends with
  const char* error;        // the end of its console text, with the scratch folder as DIR
  const char* keys;         // more key lines for the configuration
  bool omitUndefined;
  // Truncates the list after the scan, one line into this area (from 1), so that its page
  // fails in mid-book.
  std::optional<std::size_t> cutAtArea;
  const char* fullPage;  // a page whose writes fail for a full disk
};

/// Writes the web book of the case's list with `workers` page workers.
Outcome write_book(const BookCase& c, unsigned workers) {
  const std::string& list = c.list;
  const std::optional<std::size_t> cutAtArea = c.cutAtArea;
  ScratchDir dir;
  const std::string listPath = dir.write("list.lst", list);
  const std::string configPath = dir.write("list.cfg", c.keys + std::string(kConfig));
  Outcome outcome;
  Recorder recorder(c.fullPage);
  CapturedConsole console;
  outcome.code = exit_code_of([&] {
    const Configuration config = read_configuration(configPath);
    FileListReader reader;
    ScanResult scan;
    open_file_list(listPath, reader, scan);
    scan_file_list(config, reader, scan);
    write_listings(scan);
    if (cutAtArea) {
      const std::int64_t header = scan.areas[*cutAtArea - 1].headerOffset;
      std::filesystem::resize_file(listPath, static_cast<std::uintmax_t>(header) + 11);
    }
    BookFolder folder(dir.file("list-html"));
    folder.check();
    WebBookOptions options;
    options.systemName = "Test";
    options.omitUndefined = c.omitUndefined;
    options.listener = &recorder;
    options.pageWorkers = workers;
    write_web_book(options, config, scan, reader, folder);
  });
  // The scratch folder's own name differs from run to run.
  outcome.console = console.out() + "|" + console.err();
  for (std::size_t at; (at = outcome.console.find(dir.path())) != std::string::npos;)
    outcome.console.replace(at, dir.path().size(), "DIR");
  outcome.told = recorder.seen;
  for (const auto& file : std::filesystem::recursive_directory_iterator(dir.path())) {
    if (!file.is_regular_file()) continue;
    const std::string name = std::filesystem::relative(file.path(), dir.path()).string();
    if (name.starts_with("list-html")) outcome.files[name] = read_file(file.path());
  }
  return outcome;
}

TEST(WebPageWorkers, PagesWrittenAheadGiveTheSameBookListenerCallsAndErrors) {
  const std::string opening = "Opening text\r\n\r\n";
  const std::string trailer = "End of list\r\nThe end.\r\n";
  // Big pages hand their entries over in many chunks, beyond what may wait untaken, while
  // small pages come in between.
  const std::string pages =
      area(1, 3000) + area(2, 0) + area(3, 4000) + area(4, 2) + area(5, 5000) + area(6, 1);
  const BookCase cases[] = {
      {"big and small pages", opening + pages + trailer, std::nullopt, " Success|", "", false,
       std::nullopt, nullptr},
      // Area 99 is in no group: /nu leaves its page out, and the pages after it move up.
      {"pages left out with /nu", opening + area(1, 40) + area(99, 40) + area(2, 40) + trailer,
       std::nullopt, " Success|", "", true, std::nullopt, nullptr},
      // Every worker reads the list through a character set of its own, here through iconv.
      {"a character set of more than one byte a character",
       opening + area(1, 30, "UTF.ZIP             1 01-02-97 \xC3\xBC\xC3\x9F \xE2\x82\xAC\r\n") +
           area(2, 30) + area(3, 30) + trailer,
       std::nullopt, " Success|", "CHARSET = UTF-8\n", false, std::nullopt, nullptr},
      {"TABs expanded on every page",
       opening + area(1, 30) +
           area(2, 30, "TAB.ZIP\t\t\t12345 01-02-97\tfirst\r\n\t\t\t\tmore\r\n") + area(3, 30) +
           trailer,
       std::nullopt, " Success|", "TABSIZE = 8\n", false, std::nullopt, nullptr},
      // The fourth page's header ends early: error 51 when its turn comes, with the pages
      // ahead of it already written, and no book is left.
      {"a page that fails in mid-book", opening + pages + trailer, 51,
       "|\n error 51: unexpected end of file in DIR/list.lst", "", false, 4, nullptr},
      // The fourth page's file takes no bytes: error 131 with the system's reason.
      {"a page that cannot be written", opening + pages + trailer, 131,
       "|\n error 131: error writing file\n No space left on device\n", "", false, std::nullopt,
       "area-004.html"},
  };
  for (const BookCase& c : cases) {
    const Outcome alone = write_book(c, 0);
    const Outcome ahead = write_book(c, 3);
    EXPECT_EQ(alone.code, c.code) << c.label;
    EXPECT_EQ(ahead.code, alone.code) << c.label;
    EXPECT_EQ(ahead.console, alone.console) << c.label;
    EXPECT_TRUE(alone.console.ends_with(c.error)) << c.label << ": " << alone.console;
    EXPECT_EQ(ahead.told, alone.told) << c.label;
    EXPECT_EQ(ahead.files, alone.files) << c.label;
    if (c.code) {
      EXPECT_FALSE(alone.files.count("list-html/index.html")) << c.label;
      EXPECT_FALSE(alone.files.count("list-html.zenta-new/index.html")) << c.label;
      // Both fail on the fourth page: the listener heard of the third, not of the fifth.
      EXPECT_NE(alone.told.find("area-003.html"), std::string::npos) << c.label;
      EXPECT_EQ(alone.told.find("area-005.html"), std::string::npos) << c.label;
    } else {
      EXPECT_TRUE(alone.files.count("list-html/area-003.html")) << c.label;
    }
  }
}

}  // namespace
}  // namespace zenta
