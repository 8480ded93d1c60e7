/*
 * Checks the names web_book_folder_name derives and takes BookFolder through its steps on real
 * folders: check, start_building, pages written to book.zenta-new, then swap_in, which puts them
 * in the place of book. Until the swap the previous book stays readable, and a BookFolder
 * destroyed without one removes what it built. Several tests therefore keep the object in an inner
 * block and look at the disk after it. Failures arrive as exit codes through exit_code_of, which
 * holds no value when the call went through.
 */
#include "html/book_folder.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <chrono>
#include <thread>
#endif

#include <filesystem>
#include <optional>
#include <string>

#include "base/paths.h"
#include "ends_run.h"
#include "test_support.h"

namespace zenta {
namespace {

namespace fs = std::filesystem;
using testing::CapturedConsole;
using testing::exit_code_of;
using testing::read_file;
using testing::ScratchDir;

/// A folder that holds ZENTA's mark and one page.
void make_book(const ScratchDir& dir, const std::string& name, const std::string& page) {
  // create_directory makes one level only, so name must be a folder directly inside the scratch
  // folder.
  fs::create_directory(dir.file(name));
  dir.write(name + "/" + kBookMarkName, "mark\n");
  dir.write(name + "/index.html", page);
}

// The backslash separates folders on both platforms, the slash only on Windows; elsewhere the part
// before the slash stays in the result. In "lists.d/files" the dot belongs to the folder, so it
// starts no extension and "-html" is simply appended.
TEST(WebBookFolder, NamedAfterTheIpfFileWithHtmlInPlaceOfItsExtension) {
  EXPECT_EQ(web_book_folder_name("files.lst"), "files-html");
  EXPECT_EQ(web_book_folder_name("C:\\lists\\mybbs.lst"), "mybbs-html");
#ifdef _WIN32  // the slash separates folders as the backslash does
  EXPECT_EQ(web_book_folder_name("lists/mybbs.lst"), "mybbs-html");
  EXPECT_EQ(web_book_folder_name("lists.d/files"), "files-html");
#else
  EXPECT_EQ(web_book_folder_name("lists/mybbs.lst"), "lists/mybbs-html");
  EXPECT_EQ(web_book_folder_name("lists.d/files"), "lists.d/files-html");
#endif
}

class Swap : public ::testing::TestWithParam<SwapMethod> {};

// The two leftovers stand for runs that were killed while building and while swapping.
// start_building clears the old one away without touching the book, and the swap must succeed in
// spite of both.
TEST_P(Swap, TheFinishedBookReplacesThePreviousOneAndNothingIsLeftBeside) {
  ScratchDir dir;
  make_book(dir, "book", "old");
  make_book(dir, "book.zenta-new", "killed run");
  make_book(dir, "book.zenta-old", "killed swap");
  {
    BookFolder folder(dir.file("book"), GetParam());
    folder.check();
    folder.start_building();
    EXPECT_EQ(read_file(dir.file("book/index.html")), "old");
    EXPECT_FALSE(fs::exists(dir.file("book.zenta-old")));
    dir.write("book.zenta-new/index.html", "new");
    folder.swap_in();
  }
  EXPECT_EQ(read_file(dir.file("book/index.html")), "new");
  EXPECT_TRUE(fs::is_regular_file(dir.file(std::string("book/") + kBookMarkName)));
  EXPECT_FALSE(fs::exists(dir.file("book.zenta-new")));
  EXPECT_FALSE(fs::exists(dir.file("book.zenta-old")));
}

TEST_P(Swap, AFirstBookIsRenamedIntoPlace) {
  ScratchDir dir;
  {
    BookFolder folder(dir.file("book"), GetParam());
    folder.check();
    folder.start_building();
    folder.swap_in();
  }
  // The test never writes the mark here, so it comes from BookFolder itself. Without it a later
  // run would refuse the folder with error 31.
  EXPECT_TRUE(fs::is_regular_file(dir.file(std::string("book/") + kBookMarkName)));
  EXPECT_FALSE(fs::exists(dir.file("book.zenta-new")));
}

INSTANTIATE_TEST_SUITE_P(Methods, Swap, ::testing::Values(SwapMethod::Exchange, SwapMethod::Aside));

// Leaving the block without swap_in makes the destructor remove the half-built folder.
TEST(WebBookFolder, ARunThatEndsBeforeTheSwapRemovesWhatItBuiltAndLeavesThePreviousBook) {
  ScratchDir dir;
  make_book(dir, "book", "old");
  {
    BookFolder folder(dir.file("book"));
    folder.start_building();
    dir.write("book.zenta-new/index.html", "half");
  }
  EXPECT_FALSE(fs::exists(dir.file("book.zenta-new")));
  EXPECT_EQ(read_file(dir.file("book/index.html")), "old");
}

TEST(WebBookFolder, ASwapThatFailsIsError142AndKeepsThePreviousBook) {
  ScratchDir dir;
  make_book(dir, "book", "old");
  CapturedConsole console;
  // Both methods run on the same book, so the first failure has to leave it whole for the second
  // round.
  for (const SwapMethod method : {SwapMethod::Exchange, SwapMethod::Aside}) {
    BookFolder folder(dir.file("book"), method);
    folder.start_building();
    // Taking the built folder away leaves the swap nothing to put in place, which makes it fail
    // with either method.
    fs::remove_all(dir.file("book.zenta-new"));
    EXPECT_EQ(exit_code_of([&] { folder.swap_in(); }), std::optional<int>(142));
    EXPECT_EQ(read_file(dir.file("book/index.html")), "old");
  }
  EXPECT_NE(console.err().find("error 142: cannot replace folder " + dir.file("book")),
            std::string::npos);
}

#ifdef _WIN32
/// Opens a folder the way a program that browses it does, without letting it be renamed
/// (no FILE_SHARE_DELETE) until the handle is closed.
HANDLE hold_folder(const std::string& path) {
  // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS. The caller has to close the
  // handle.
  const HANDLE handle =
      CreateFileW(fs::path(path).wstring().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  EXPECT_NE(handle, INVALID_HANDLE_VALUE);
  return handle;
}

// Windows has no exchange of folders: the previous book is renamed aside, which fails while
// another program holds it open. The swap tries again for about a second.
TEST(WebBookFolder, OnWindowsTheSwapWaitsForAProgramThatHoldsThePreviousBookForAMoment) {
  ScratchDir dir;
  make_book(dir, "book", "old");
  BookFolder folder(dir.file("book"));
  folder.start_building();
  dir.write("book.zenta-new/index.html", "new");
  const HANDLE held = hold_folder(dir.file("book"));
  // The handle is released after 300 ms, well within the second or so of tries, so the first ones
  // fail and a later one succeeds.
  std::thread release([held] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    CloseHandle(held);
  });
  // This must not become an ASSERT: returning before join would destroy a running std::thread,
  // which ends the whole test program.
  EXPECT_EQ(exit_code_of([&] { folder.swap_in(); }), std::nullopt);
  release.join();
  EXPECT_EQ(read_file(dir.file("book/index.html")), "new");
  EXPECT_FALSE(fs::exists(dir.file("book.zenta-old")));
}

TEST(WebBookFolder, OnWindowsAPreviousBookHeldOpenThroughoutIsError142AndStaysWhole) {
  ScratchDir dir;
  make_book(dir, "book", "old");
  CapturedConsole console;
  // The handle stays open past the end of this block, so it outlasts all tries of the swap, and
  // the destructor still has to remove the new folder while the previous book is held.
  const HANDLE held = hold_folder(dir.file("book"));
  {
    BookFolder folder(dir.file("book"));
    folder.start_building();
    dir.write("book.zenta-new/index.html", "new");
    EXPECT_EQ(exit_code_of([&] { folder.swap_in(); }), std::optional<int>(142));
  }
  CloseHandle(held);
  EXPECT_EQ(read_file(dir.file("book/index.html")), "old");
  EXPECT_FALSE(fs::exists(dir.file("book.zenta-new")));
  EXPECT_NE(console.err().find("error 142: cannot replace folder"), std::string::npos);
}
#endif

// Each of the three folder names is checked, not just that of the book. Error 31 means the mark is
// lacking, and error 30 that a registered input lies inside, at whatever depth, as in
// book.zenta-new/sub. The last case, marked and with its input outside, shows that check lets a
// proper book pass.
TEST(WebBookFolder, FoldersWithoutTheMarkOrWithAnInputInsideAreNeverReplaced) {
  ScratchDir dir;
  CapturedConsole console;
  const struct {
    const char* folder;  // the one set up in the way
    bool marked;
    const char* input;  // registered input, inside it or not
    int code;
  } cases[] = {
      {"book", false, "list.lst", 31},
      {"book.zenta-new", false, "list.lst", 31},
      {"book.zenta-old", false, "list.lst", 31},
      {"book", true, "book/list.lst", 30},
      {"book.zenta-new", true, "book.zenta-new/sub/zenta.cfg", 30},
      {"book", true, "list.lst", 0},
  };
  for (const auto& c : cases) {
    fs::remove_all(dir.file(c.folder));
    fs::create_directory(dir.file(c.folder));
    if (c.marked) dir.write(std::string(c.folder) + "/" + kBookMarkName, "mark\n");
    fs::create_directories(fs::path(dir.file(c.input)).parent_path());
    dir.write(c.input, "input");
    // Registered inputs are kept outside BookFolder and outlast a case. The book/list.lst of the
    // fourth case must not count in the last one, which expects no error.
    clear_inputs();
    register_input(dir.file(c.input));
    BookFolder folder(dir.file("book"));
    const std::optional<int> code = exit_code_of([&] { folder.check(); });
    EXPECT_EQ(code.value_or(0), c.code) << c.folder << " " << c.input;
    // An unmarked folder left behind would give 31 in later cases that expect 30 or 0. After the
    // last case this also frees the name "book" for the plain file below.
    fs::remove_all(dir.file(c.folder));
  }
  // Empties the list of inputs again so that tests run later in the same process do not inherit
  // it.
  clear_inputs();
  // A file or a link in the book's place is no book either.
  dir.write("book", "a file");
  EXPECT_EQ(exit_code_of([&] { BookFolder(dir.file("book")).check(); }), std::optional<int>(31));
  EXPECT_NE(console.err().find("error 31: " + dir.file("book") + " is not a book written by ZENTA"),
            std::string::npos);
}

}  // namespace
}  // namespace zenta
