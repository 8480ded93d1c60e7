#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ends_run.h"
#include "search/entry_records.h"
#include "search/script_string.h"
#include "search/search_index_writer.h"
#include "test_support.h"

namespace zenta::search {
namespace {

// Every file under `folder` (its subfolders too) with its bytes, by its path below `folder`.
void add_files_of(const std::string& folder, const std::string& sub,
                  std::map<std::string, std::string>& files) {
  DIR* dir = opendir((folder + sub).c_str());
  if (dir == nullptr) return;
  while (dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    const std::string path = folder + sub + "/" + name;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      add_files_of(folder, sub + "/" + name, files);
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    files[sub + "/" + name] = bytes.str();
  }
  closedir(dir);
}

std::map<std::string, std::string> files_of(const std::string& folder) {
  std::map<std::string, std::string> files;
  add_files_of(folder, "", files);
  return files;
}

// Removes a book's folder written by a test.
void remove_folder(const std::string& folder) {
  std::string command = "rm -rf '" + folder + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
}

// Leaves of 2 KiB by default, so that the book has split prefixes and shared leaves.
std::map<std::string, std::string> write_book(unsigned helpers,
                                              FragmentLimits limits = {2048, 1500 * 1024, 8}) {
  char pattern[] = "/tmp/zenta-search-book-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  {
    SearchIndexWriter writer(folder, helpers, limits);
    for (int area = 1; area <= 3; ++area) {
      writer.begin_area("area-00" + std::to_string(area) + ".html", "Area " + std::to_string(area));
      for (int k = 1; k <= 1500; ++k) {
        const std::string term = "F" + std::to_string(area * 7919 + k * 31) + ".ZIP";
        writer.add_entry(term, "Zmodem t\xC3\xBCr number " + std::to_string(k % 97) + " of the day",
                         "f" + std::to_string(k));
      }
    }
    writer.finish({"Book", "style.css", "index.html"});
  }
  auto files = files_of(folder);
  remove_folder(folder);
  return files;
}

TEST(SearchIndexWriter, SameFilesForAnyNumberOfHelpersAndNoSpillFileLeft) {
  const auto alone = write_book(0);
  EXPECT_GT(alone.size(), 40u);  // records, fragments, the tables and the page
  for (const auto& [name, bytes] : alone) EXPECT_EQ(name.find("spill"), std::string::npos);
  EXPECT_EQ(write_book(1), alone);
  EXPECT_EQ(write_book(3), alone);
  for (const auto& [name, bytes] : alone) EXPECT_EQ(name.find(".part"), std::string::npos);
}

// With helpers the root is split before the first word when the words are sure to split it
// (one helper here: one gatherer holds them all), and else on the way, once they have (three
// helpers: no gatherer holds enough words to be sure); either way the files are the same.
TEST(SearchIndexWriter, SameFilesWhetherTheRootSplitsAtOnceOrOnTheWay) {
  const FragmentLimits leaves{64 * 1024, 1500 * 1024, 8};
  const auto alone = write_book(0, leaves);
  EXPECT_GT(alone.size(), 40u);
  EXPECT_EQ(write_book(1, leaves), alone);
  EXPECT_EQ(write_book(3, leaves), alone);
}

// Lists cut to their first entries make a prefix's count "at least" (negative) in every way
// of writing the index.
TEST(SearchIndexWriter, SameCutListsForAnyNumberOfHelpers) {
  const FragmentLimits cut{2048, 40, 8};
  const auto alone = write_book(0, cut);
  bool atLeast = false;
  for (const auto& [name, bytes] : alone)
    atLeast = atLeast || bytes.find(",-") != std::string::npos;
  EXPECT_TRUE(atLeast);
  EXPECT_EQ(write_book(2, cut), alone);
  EXPECT_EQ(write_book(3, cut), alone);
}

// The words of a one-fragment book (n0.js), each with its entries' code.
std::map<std::string, std::string> fragment_words(const std::map<std::string, std::string>& book) {
  const std::string& text = book.at("/search/n0.js");
  std::map<std::string, std::string> words;
  std::size_t at = text.find('[') + 1;
  while (text[at] == '"') {
    const std::size_t wordEnd = text.find('"', at + 1);
    const std::size_t codeEnd = text.find('"', wordEnd + 3);
    words[text.substr(at + 1, wordEnd - at - 1)] = text.substr(wordEnd + 3, codeEnd - wordEnd - 3);
    at = text.find_first_of(",]", codeEnd + 2) + 1;
  }
  return words;
}

// A term's first word that begins the whole term is found by it (any start of `b` is a start
// of `b.zip`), so it has no list of its own; one that does not begin it, or that is the whole
// term, keeps its list. Entry codes: "0" is entry 0, "1" entry 1, and so on.
TEST(SearchIndexWriter, TermsFirstWordHasAListOnlyWhereTheWholeTermDoesNotBeginWithIt) {
  char pattern[] = "/tmp/zenta-search-terms-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  {
    SearchIndexWriter writer(folder, 0);
    writer.begin_area("area-001.html", "Area");
    writer.add_entry("B.ZIP", "", "f1");         // b: found by b.zip
    writer.add_entry("-READ.ME", "", "f2");      // read: not the start of -read.me
    writer.add_entry("SETUP", "", "f3");         // the whole term is its first word
    writer.add_entry("X Y", "", "f4");           // the whole term ends at its blank: x
    writer.add_entry("D.TXT", "d.txt d", "f5");  // d also in the description
    writer.finish({"Book", "style.css", "index.html"});
  }
  const auto book = files_of(folder);
  remove_folder(folder);
  const std::map<std::string, std::string> expected{
      {"b.zip", "0"}, {"zip", "0"}, {"-read.me", "1"}, {"read", "1"}, {"me", "1"}, {"setup", "2"},
      {"x", "3"},     {"y", "3"},   {"d.txt", "4"},    {"txt", "4"},  {"d", "4"}};
  EXPECT_EQ(fragment_words(book), expected);
}

// The records files of even and of odd numbers have folders of their own, 128 files each:
// e0 and e1 hold files 0 to 255, e2 and e3 the next 256.
TEST(SearchIndexWriter, RecordsFilesFillFoldersOf128) {
  constexpr std::uint32_t kEntries = 260 * 128 + 5;  // 261 files, the last of five entries
  for (const unsigned helpers : {0u, 2u}) {
    char pattern[] = "/tmp/zenta-search-records-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    {
      SearchIndexWriter writer(folder, helpers);
      writer.begin_area("area-001.html", "Area");
      for (std::uint32_t k = 0; k < kEntries; ++k) {
        writer.add_entry("F" + std::to_string(k) + ".ZIP", "a file", "f" + std::to_string(k + 1));
      }
      writer.finish({"Book", "style.css", "index.html"});
    }
    std::map<std::string, std::size_t> perFolder;
    std::size_t records = 0;
    for (const auto& [name, bytes] : files_of(folder)) {
      if (name.rfind("/search/e", 0) != 0) continue;
      const std::size_t slash = name.find('/', 9);
      const std::uint32_t n = static_cast<std::uint32_t>(std::stoul(name.substr(slash + 1)));
      EXPECT_EQ(name, "/search/e" + std::to_string(EntryRecords::folder_of(n)) + "/" +
                          std::to_string(n) + ".js");
      EXPECT_EQ(bytes.rfind("ZS.e(" + std::to_string(n) + ",[\"f" + std::to_string(n * 128 + 1) +
                                "\",\"F" + std::to_string(n * 128) + ".ZIP\",",
                            0),
                0u)
          << name;
      ++perFolder[name.substr(0, slash)];
      ++records;
    }
    EXPECT_EQ(records, 261u) << helpers;
    const std::map<std::string, std::size_t> expected = {
        {"/search/e0", 128}, {"/search/e1", 128}, {"/search/e2", 3}, {"/search/e3", 2}};
    EXPECT_EQ(perFolder, expected) << helpers;
    remove_folder(folder);
  }
}

// A record keeps its description whole up to 1,000 bytes (for the passage a result shows),
// a longer one cut before the character that would pass them and ended with "…".
TEST(SearchIndexWriter, RecordsKeepDescriptionsWholeUpTo1000Bytes) {
  const std::string ue = "\xC3\xBC";  // ü, two bytes
  const std::string ellipsis = "\xE2\x80\xA6";
  struct Case {
    std::string description;
    std::string kept;
  };
  const std::vector<Case> cases = {
      {std::string(150, 'a') + " zmodem", std::string(150, 'a') + " zmodem"},
      {std::string(1000, 'b'), std::string(1000, 'b')},
      {std::string(1001, 'c'), std::string(1000, 'c') + ellipsis},
      {std::string(999, 'd') + ue + "e", std::string(999, 'd') + ellipsis},
      {std::string(998, 'f') + ue + "g", std::string(998, 'f') + ue + ellipsis},
  };
  char pattern[] = "/tmp/zenta-search-kept-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  {
    SearchIndexWriter writer(folder, 0);
    writer.begin_area("area-001.html", "Area");
    for (std::size_t k = 0; k < cases.size(); ++k) {
      writer.add_entry("F" + std::to_string(k) + ".ZIP", cases[k].description,
                       "f" + std::to_string(k + 1));
    }
    writer.finish({"Book", "style.css", "index.html"});
  }
  std::string expected = "ZS.e(0,[";
  for (std::size_t k = 0; k < cases.size(); ++k) {
    if (k > 0) expected += ',';
    expected += "\"f" + std::to_string(k + 1) + "\",\"F" + std::to_string(k) + ".ZIP\",";
    append_script_string(expected, cases[k].kept);  // escapes what is not ASCII
  }
  expected += "]);\n";
  EXPECT_EQ(files_of(folder)["/search/e0/0.js"], expected);
  remove_folder(folder);
}

// A folder of the index that cannot be made on a helper thread (the records' first, where a
// file stands in for the index's folder) ends the run on the caller's thread, with the error
// of any folder of the run.
TEST(SearchIndexWriter, FailureOnAHelperEndsTheRunAtTheNextCall) {
  for (const unsigned helpers : {0u, 2u}) {
    char pattern[] = "/tmp/zenta-search-fail-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    std::ofstream(folder + "/search") << "a file where the index's folder goes";
    zenta::testing::CapturedConsole console;
    const auto code = zenta::testing::exit_code_of([&] {
      SearchIndexWriter writer(folder, helpers);
      writer.begin_area("area-001.html", "Area");
      for (int k = 0; k < 20000; ++k) writer.add_entry("F.ZIP", "a description", "f1");
      writer.finish({"Book", "style.css", "index.html"});
    });
    EXPECT_EQ(code, 141) << helpers;
    EXPECT_NE(console.err().find(" error 141: cannot create folder " + folder + "/search/e0"),
              std::string::npos)
        << console.err();
    std::remove((folder + "/search").c_str());
    rmdir(folder.c_str());
  }
}

}  // namespace
}  // namespace zenta::search
