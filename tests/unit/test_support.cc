/*
 * Gives tests folders, file contents and console text of their own. A ScratchDir owns its folder
 * from constructor to destructor. A CapturedConsole points the shared console() at two temporary
 * files, which read_stream plays back from the start, and puts the former streams back when it
 * goes. Captures may nest if they end in reverse order.
 */
#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/console.h"
#include "base/file_system.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace zenta::testing {

std::FILE* temporary_file() {
#ifdef _WIN32
  wchar_t folder[MAX_PATH + 1];
  wchar_t name[MAX_PATH + 1];
  if (GetTempPathW(MAX_PATH + 1, folder) == 0 || GetTempFileNameW(folder, L"zt", 0, name) == 0)
    return nullptr;
  return _wfopen(name, L"w+bTD");
#else
  return std::tmpfile();
#endif
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zenta-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so path_ is taken from the buffer only afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error code, remove_all reports a file system failure there instead of throwing out of
  // the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::write(const std::string& name, const std::string& bytes) const {
  std::string full = file(name);
  std::ofstream out(fs_path(full), std::ios::binary);  // the UTF-8 name on every system
  out << bytes;
  return full;
}

std::string read_file(const std::string& path) {
  std::ifstream in(fs_path(path), std::ios::binary);
  if (!in) return "<missing>";
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

static std::string read_stream(void* stream) {
  auto* file = static_cast<std::FILE*>(stream);
  std::fflush(file);
  // An update stream must be flushed or repositioned between writing and reading; reading on to
  // the end leaves later output appended.
  std::rewind(file);
  std::string text;
  char chunk[4096];
  std::size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
  return text;
}

CapturedConsole::CapturedConsole()
    : savedOut_(console().out),
      savedErr_(console().err),
      out_(temporary_file()),
      err_(temporary_file()) {
  console().out = static_cast<std::FILE*>(out_);
  console().err = static_cast<std::FILE*>(err_);
}

CapturedConsole::~CapturedConsole() {
  // The console gets its former streams back before the files close, so that it does not point at
  // a closed one.
  console().out = static_cast<std::FILE*>(savedOut_);
  console().err = static_cast<std::FILE*>(savedErr_);
  std::fclose(static_cast<std::FILE*>(out_));
  std::fclose(static_cast<std::FILE*>(err_));
}

std::string CapturedConsole::out() const {
  return read_stream(out_);
}
std::string CapturedConsole::err() const {
  return read_stream(err_);
}

}  // namespace zenta::testing
