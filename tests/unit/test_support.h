#pragma once

#include <cstdio>
#include <string>

namespace zenta::testing {

/// A scratch directory for one test, removed with its contents when the object goes away.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  /// Full path of `name` inside the directory.
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  /// Writes `bytes` to `name` inside the directory and returns its full path.
  std::string write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

/// A temporary file open for update, removed as it is closed: std::tmpfile, which on Windows
/// makes its files in the root of the drive and may fail there.
std::FILE* temporary_file();

/// The whole content of a file, or "<missing>" when it cannot be read.
std::string read_file(const std::string& path);

/// Captures what the run writes to the console while it lives.
class CapturedConsole {
 public:
  CapturedConsole();
  ~CapturedConsole();
  CapturedConsole(const CapturedConsole&) = delete;
  CapturedConsole& operator=(const CapturedConsole&) = delete;
  std::string out() const;
  std::string err() const;

 private:
  void* savedOut_;
  void* savedErr_;
  void* out_;
  void* err_;
};

}  // namespace zenta::testing
