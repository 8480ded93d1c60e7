#include "search/script_file.h"

#include <cerrno>

#include "base/file_system.h"
#include "search/file_failure.h"

namespace zenta::search {

ScriptFile::ScriptFile(std::string path) : path_(std::move(path)) {
  file_ = open_file(path_, "wb");
  if (file_ == nullptr) fail_file(122, "cannot open " + path_ + " ");
  // Texts come whole or in large pieces: they go straight to the file, without a buffer of
  // the library's (which would also ask the system for the file's block size first).
  std::setvbuf(file_, nullptr, _IONBF, 0);
}

ScriptFile::~ScriptFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ScriptFile::write(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    fail_file(131, "error writing file");
  }
}

void ScriptFile::close() {
  errno = 0;
  const int status = std::fclose(file_);
  file_ = nullptr;
  if (status != 0) fail_file(131, "error writing file");
}

void ScriptFile::write_whole(const std::string& path, std::string_view bytes) {
  ScriptFile file(path);
  file.write(bytes);
  file.close();
}

}  // namespace zenta::search
