/*
 * Gives the fuzz targets a process-wide base: silenced console streams, one scratch directory, and
 * in-process runs of the tool with captured output. The console and the scratch directory are
 * shared state, so runs have to follow one another, not overlap. A target can clear the scratch
 * directory, write its inputs, enter it and run the tool, then read the result back as a tree. A
 * broken expectation goes through check, which aborts the process.
 */
#include "fuzz_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/console.h"
#include "cli/run.h"

namespace zenta_fuzz {

void silence_console() {
  // The stream is opened on the first call and never closed, so the console's pointers to it stay
  // valid until the process ends.
  static std::FILE* sink = [] {
    std::FILE* file = std::fopen("/dev/null", "w");
    check(file != nullptr, "cannot open /dev/null");
    return file;
  }();
  zenta::console().out = sink;
  zenta::console().err = sink;
}

namespace {
struct Scratch {
  std::string path;
  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp overwrites the six X's in place, which is why the
    // pattern is a mutable string.
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zenta-fuzz-XXXXXX";
    check(mkdtemp(pattern.data()) != nullptr, "mkdtemp failed");
    path = pattern;
  }
  // Runs at normal exit only: an abort from check skips it and leaves the directory behind. Errors
  // are dropped because a destructor must not throw.
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};
}  // namespace

const std::string& scratch_directory() {
  static Scratch scratch;
  return scratch.path;
}

void clear_scratch_directory() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(scratch_directory(), error)) {
    // A removal that fails has its own error code, so it does not trip the check after the loop.
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
  check(!error, "cannot list the scratch directory");
}

// Holding a descriptor instead of a path lets the destructor return even if the directory has been
// renamed meanwhile.
WorkingDirectory::WorkingDirectory(const std::string& path) : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  check(previous_ >= 0, "cannot open the working directory");
  check(chdir(path.c_str()) == 0, "cannot enter the scratch directory");
}

WorkingDirectory::~WorkingDirectory() {
  check(fchdir(previous_) == 0, "cannot go back to the working directory");
  close(previous_);
}

void write_file(const std::string& path, std::string_view bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  check(file != nullptr, "cannot create a scratch file");
  const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the condition so that the file is closed even after a short write; it
  // also reports errors that surface only when the buffer is flushed.
  check(std::fclose(file) == 0 && written, "cannot write a scratch file");
}

void set_fixed_time(const std::string& path) {
  // 1997-12-24 12:00:00 UTC
  const timespec times[2] = {{882964800, 0}, {882964800, 0}};
  check(utimensat(AT_FDCWD, path.c_str(), times, 0) == 0, "cannot set a scratch file's time");
}

Tree read_tree(const std::string& root) {
  namespace fs = std::filesystem;
  Tree tree;
  const fs::path base = root.empty() ? fs::path(".") : fs::path(root);
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(base, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().lexically_relative(base).string();
    // is_directory follows links, so the second test keeps a link to a folder from being recorded
    // as a folder.
    if (it->is_directory() && !it->is_symlink()) {
      tree[name] = std::nullopt;
      continue;
    }
    std::ifstream in(it->path(), std::ios::binary);
    tree[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  check(!error, "cannot read a scratch tree");
  return tree;
}

void write_tree(const std::string& root, const Tree& tree) {
  namespace fs = std::filesystem;
  fs::create_directories(root);
  for (const auto& [name, bytes] : tree) {  // a map lists a folder before what it holds
    const std::string path = root + "/" + name;
    if (bytes.has_value()) {
      write_file(path, *bytes);
    } else {
      fs::create_directories(path);
    }
  }
}

RunOutcome run_captured(const std::vector<std::string>& args, const char* threads) {
  check(setenv("ZENTA_THREADS", threads, 1) == 0, "cannot set ZENTA_THREADS");
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&text, &size);
  check(out != nullptr, "open_memstream failed");
  std::FILE* const previous = zenta::console().out;
  zenta::console().out = out;
  RunOutcome outcome;
  outcome.exitCode = zenta::run_zenta(args);
  zenta::console().out = previous;
  zenta::console().lineOpen = false;
  // The memory stream guarantees text and size only after a flush or close, so they are read after
  // this line. The buffer then belongs to the caller and is freed below.
  check(std::fclose(out) == 0, "cannot close the captured output");
  outcome.out.assign(text, size);
  std::free(text);
  return outcome;
}

std::optional<RunInput> split_run_input(const std::uint8_t* data, std::size_t size, std::size_t flagBytes,
                                        std::string_view fallback) {
  if (size < flagBytes) return std::nullopt;
  RunInput input;
  input.flags.assign(data, data + flagBytes);
  const std::string_view rest(reinterpret_cast<const char*>(data) + flagBytes, size - flagBytes);
  // The length is given because a plain literal would end at its first NUL. With two flag bytes,
  // "abX=1\0\0f.txt" gives flags "ab", configuration "X=1" and file list "f.txt". Both views point
  // into data (or the fallback) and must not outlive it.
  const std::size_t cut = rest.find(std::string_view("\0\0", 2));
  input.configuration = cut == std::string_view::npos ? fallback : rest.substr(0, cut);
  input.fileList = cut == std::string_view::npos ? rest : rest.substr(cut + 2);
  return input;
}

const std::string_view kDefaultConfiguration =
    "HEADER = ====\n"
    "NAMELINE = 2\n"
    "NAMETAG = Area:\n"
    "NAMELEN = 40\n"
    "FILESLINE = 5\n"
    "DESCRIPTIONCOLUMN = 32\n"
    "TRAILER = End of list\n"
    "GROUPS\n"
    "OS/2 Software\n"
    "  OS/2 Utilities\n"
    "  OS/2 Games\n"
    "\n"
    "Communications\n"
    "  Mailers & Tossers\n"
    "  Internet: Tools\n";

void check(bool condition, const char* what) {
  if (condition) return;
  // Written to the process's own stderr rather than the console's stream, so silence_console does
  // not hide it.
  std::fprintf(stderr, "\nfuzz invariant broken: %s\n", what);
  std::abort();
}

}  // namespace zenta_fuzz
