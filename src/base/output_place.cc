#include "base/output_place.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/fatal.h"
#include "base/paths.h"

namespace zenta {

namespace {

bool is_folder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string OutputPlace::path_for(const std::string& name) const {
  if (!folder_) return name;
  std::string path = *folder_;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + name.substr(last_component_start(name));
}

void OutputPlace::check_folder() const {
  if (!folder_) return;
  // "book/" names the same thing as "book", which the system refuses to look up with the
  // slash when it is a file.
  std::string path = *folder_;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  struct stat info;
  if (::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
    fatal_exit(32, "%s is not a folder", folder_->c_str());
}

void OutputPlace::create_folder() const {
  if (!folder_) return;
  if (::mkdir(folder_->c_str(), 0777) == 0) return;
  const int reason = errno;
  if (reason == EEXIST && is_folder(*folder_)) return;
  errno = reason;
  fatal_exit(141, "cannot create folder %s", folder_->c_str());
}

}  // namespace zenta
