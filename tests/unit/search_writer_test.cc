#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "ends_run.h"
#include "search/search_index_writer.h"
#include "test_support.h"

namespace zenta::search {
namespace {

// Every file under `folder` (one level of subfolders) with its bytes.
std::map<std::string, std::string> files_of(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string sub : {"", "/search"}) {
    DIR* dir = opendir((folder + sub).c_str());
    if (dir == nullptr) continue;
    while (dirent* item = readdir(dir)) {
      const std::string path = folder + sub + "/" + item->d_name;
      struct stat info;
      if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      std::ifstream in(path, std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      files[sub + "/" + item->d_name] = bytes.str();
    }
    closedir(dir);
  }
  return files;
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
  for (const auto& [name, bytes] : files) std::remove((folder + name).c_str());
  rmdir((folder + "/search").c_str());
  rmdir(folder.c_str());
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

// A file that cannot be made on a helper thread ends the run on the caller's thread, with
// the error of any file of the run.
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
    EXPECT_EQ(code, 122) << helpers;
    EXPECT_NE(console.err().find(" error 122: cannot open " + folder + "/search/"),
              std::string::npos)
        << console.err();
    std::remove((folder + "/search").c_str());
    rmdir(folder.c_str());
  }
}

}  // namespace
}  // namespace zenta::search
