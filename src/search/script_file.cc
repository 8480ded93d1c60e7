#include "search/script_file.h"

#include <cerrno>

#include "base/fatal.h"

namespace zenta::search {

ScriptFile::ScriptFile(std::string path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "wb");
  if (file_ == nullptr) fatal_exit(122, "cannot open %s ", path_.c_str());
}

ScriptFile::~ScriptFile() {
  if (file_ != nullptr) std::fclose(file_);
}

void ScriptFile::write(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    fatal_exit(131, "%s", "error writing file");
  }
}

void ScriptFile::close() {
  errno = 0;
  const int status = std::fclose(file_);
  file_ = nullptr;
  if (status != 0) fatal_exit(131, "%s", "error writing file");
}

void ScriptFile::write_whole(const std::string& path, std::string_view bytes) {
  ScriptFile file(path);
  file.write(bytes);
  file.close();
}

}  // namespace zenta::search
