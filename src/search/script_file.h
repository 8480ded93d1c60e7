#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zenta::search {

/// A file of the book that the index writes in one go or in pieces; a failure throws
/// FileFailure (122 when it cannot be made, 131 when a write fails).
class ScriptFile {
 public:
  explicit ScriptFile(std::string path);
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  ~ScriptFile();

  void write(std::string_view bytes);
  void close();

  /// Writes a whole file.
  static void write_whole(const std::string& path, std::string_view bytes);

 private:
  std::string path_;
  std::FILE* file_ = nullptr;
};

}  // namespace zenta::search
