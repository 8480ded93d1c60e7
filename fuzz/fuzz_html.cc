// A whole /html run in a scratch directory, made twice: on the main thread alone and with
// three page workers. The first byte chooses the options and the state the run finds; the
// rest is a configuration and a file list cut at the first pair of NUL bytes.
//
// Checked besides the sanitizers: both runs end alike and leave the same bytes; a run that
// ends without error leaves a book whose pages hold only the writer's markup and whose
// search scripts hold the list's text only inside their strings, and nothing of its own
// building or swapping; a run that ends with an error leaves the previous book as it was
// and no folder it did not find.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "web_markup.h"

namespace {

using zenta_fuzz::Tree;

constexpr std::string_view kBookMark = ".zenta-book";

// Option bits of the first byte.
constexpr std::uint8_t kOutputFolder = 0x01;    // /o out
constexpr std::uint8_t kNoUploads = 0x02;       // /nu
constexpr std::uint8_t kDateLines = 0x04;       // /d
constexpr std::uint8_t kPreviousBook = 0x08;    // a book of an earlier run in the book's place
constexpr std::uint8_t kSystemName = 0x10;      // a system name with markup in it
constexpr std::uint8_t kLeftover = 0x20;        // what a killed run left beside the book
constexpr std::uint8_t kBareListName = 0x40;    // the list named without ".lst"
constexpr std::uint8_t kConfigInBook = 0x80;    // the configuration inside the previous book

constexpr std::string_view kPreviousList =
    "Welcome\n====\nArea: OS/2 Utilities\n\n\nZIP.ZIP   1 old <b>book</b> & co\n====\n"
    "Area: OS/2 Games\n\n\nCHESS.ZIP 2 chess\nEnd of list\n";

/// The book an earlier run wrote, made once per process.
const Tree& previous_book() {
  static const Tree book = [] {
    zenta_fuzz::clear_scratch_directory();
    const zenta_fuzz::WorkingDirectory inside(zenta_fuzz::scratch_directory());
    zenta_fuzz::write_file("zenta.cfg", zenta_fuzz::kDefaultConfiguration);
    zenta_fuzz::write_file("list.lst", kPreviousList);
    const auto outcome = zenta_fuzz::run_captured({"list.lst", "/html", "/c", "zenta.cfg"}, "0");
    zenta_fuzz::check(outcome.exitCode == 0, "the previous book cannot be made");
    return zenta_fuzz::read_tree("list-html");
  }();
  return book;
}

bool under(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

void fail(const std::string& what, const std::string& path) {
  const std::string message = what + " (" + path + ")";
  zenta_fuzz::check(false, message.c_str());
}

/// Checks what a run that ended without error left in `book`.
void check_book(const Tree& after, const std::string& book) {
  if (!after.contains(book + "/" + std::string(kBookMark))) fail("the book has no mark", book);
  if (after.contains(book + ".zenta-new") || after.contains(book + ".zenta-old")) {
    fail("a finished run left a folder of its own beside the book", book);
  }
  for (const auto& [path, bytes] : after) {
    if (!under(path, book) || !bytes.has_value()) continue;
    if (path.ends_with(".html")) {
      if (const std::string fault = zenta_fuzz::page_fault(*bytes); !fault.empty()) fail(fault, path);
    } else if (under(path, book + "/search")) {
      if (const std::string fault = zenta_fuzz::script_fault(*bytes); !fault.empty()) fail(fault, path);
    }
  }
}

/// Checks what a run that ended with an error left: the previous book whole and no folder
/// that was not there before.
void check_failed_run(const Tree& before, const Tree& after, const std::string& book) {
  for (const auto& [path, bytes] : after) {
    if (bytes.has_value() || before.contains(path)) continue;
    // The /o folder is made for the listings, which are written before the book and stay
    // when the book then fails, as they do beside the list without /o.
    const bool listingsFolder = path == "out" && (after.contains("out/list.are") || after.contains("out/list.txt"));
    if (!listingsFolder) fail("a failed run left a new folder", path);
  }
  for (const auto& [path, bytes] : before) {
    if (path != book && !under(path, book)) continue;
    const auto found = after.find(path);
    if (found == after.end() || found->second != bytes) fail("a failed run changed the previous book", path);
  }
  for (const auto& [path, bytes] : after) {
    if ((path == book || under(path, book)) && !before.contains(path)) fail("a failed run added to the previous book", path);
  }
}

struct Outcome {
  int exitCode;
  Tree tree;
};

Outcome run_in(const std::string& folder, std::uint8_t flags, const zenta_fuzz::RunInput& input,
               const char* threads) {
  const zenta_fuzz::WorkingDirectory inside(folder);
  const std::string book = (flags & kOutputFolder) != 0 ? "out/list-html" : "list-html";
  if ((flags & kPreviousBook) != 0) zenta_fuzz::write_tree(book, previous_book());
  if ((flags & kLeftover) != 0) zenta_fuzz::write_tree(book + ".zenta-new", previous_book());
  const std::string configName = (flags & kConfigInBook) != 0 ? book + "/zenta.cfg" : "zenta.cfg";
  if ((flags & kConfigInBook) != 0) zenta_fuzz::write_tree(book, {});
  zenta_fuzz::write_file(configName, input.configuration);
  zenta_fuzz::write_file("list.lst", input.fileList);
  zenta_fuzz::set_fixed_time("list.lst");

  std::vector<std::string> args = {(flags & kBareListName) != 0 ? "list" : "list.lst", "/html"};
  if ((flags & kOutputFolder) != 0) args.insert(args.end(), {"/o", "out"});
  if ((flags & kNoUploads) != 0) args.push_back("/nu");
  if ((flags & kDateLines) != 0) args.push_back("/d");
  if ((flags & kSystemName) != 0) args.push_back("<b>Box</b> & \"Co\" 'BBS'");
  args.insert(args.end(), {"/c", configName});

  const Tree before = zenta_fuzz::read_tree("");
  const int exitCode = zenta_fuzz::run_captured(args, threads).exitCode;
  Tree after = zenta_fuzz::read_tree("");
  if (exitCode == 0) {
    check_book(after, book);
  } else {
    check_failed_run(before, after, book);
  }
  return {exitCode, std::move(after)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zenta_fuzz::silence_console();
  const auto input = zenta_fuzz::split_run_input(data, size, 1, zenta_fuzz::kDefaultConfiguration);
  if (!input) return 0;
  previous_book();
  zenta_fuzz::clear_scratch_directory();
  const std::string& scratch = zenta_fuzz::scratch_directory();
  zenta_fuzz::write_tree(scratch + "/one", {});
  zenta_fuzz::write_tree(scratch + "/three", {});
  const std::uint8_t flags = input->flags[0];
  const Outcome alone = run_in(scratch + "/one", flags, *input, "0");
  const Outcome workers = run_in(scratch + "/three", flags, *input, "3");
  zenta_fuzz::check(alone.exitCode == workers.exitCode, "the exit code depends on the threads");
  if (alone.tree != workers.tree) {
    for (const auto& [path, bytes] : alone.tree) {
      const auto found = workers.tree.find(path);
      if (found == workers.tree.end() || found->second != bytes) fail("the bytes depend on the threads", path);
    }
    zenta_fuzz::check(false, "the three workers wrote a file that the main thread alone did not");
  }
  return 0;
}
