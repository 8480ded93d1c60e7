/*
 * Gives fuzz targets a muted console and a private directory to work in, with check() turning
 * failed setup into an abort. The directory appears on the first call that asks for it and is
 * reused for later inputs, so clearing removes its entries but keeps the directory itself.
 */
#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/console.h"

namespace zenta_fuzz {

void silence_console() {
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
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zenta-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    check(mkdtemp(pattern.data()) != nullptr, "mkdtemp failed");
    path = pattern;
  }
  // Runs at normal exit only: abort() skips static destructors, so a broken invariant leaves its
  // scratch files behind.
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
    std::error_code ignored;
    std::filesystem::remove_all(entry.path(), ignored);
  }
  check(!error, "cannot list the scratch directory");
}

// An open descriptor lets fchdir() return without depending on a path.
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
  // fclose() comes first so that it runs even after a short write; it also reports errors from
  // flushing buffered bytes.
  check(std::fclose(file) == 0 && written, "cannot write a scratch file");
}

void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "\nfuzz invariant broken: %s\n", what);
  std::abort();
}

}  // namespace zenta_fuzz
