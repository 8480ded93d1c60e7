#include "base/output_place.h"

#include <cerrno>

#include "base/fatal.h"
#include "base/file_system.h"
#include "base/paths.h"

namespace zenta {

namespace {

bool is_folder(const std::string& path) {
  return path_kind(path) == PathKind::Folder;
}

}  // namespace

std::string OutputPlace::path_for(const std::string& name) const {
  if (!folder_) return name;
  std::string path = *folder_;
  if (!path.empty() && !separates_folders(path.back())) path += '/';
  return path + name.substr(last_component_start(name));
}

void OutputPlace::check_folder() const {
  if (!folder_) return;
  // "book/" names the same thing as "book", which the system refuses to look up with the
  // slash when it is a file.
  std::string path = *folder_;
  while (path.size() > 1 && separates_folders(path.back())) path.pop_back();
  const PathKind kind = path_kind(path);
  if (kind != PathKind::None && kind != PathKind::Folder)
    fatal_exit(32, "%s is not a folder", folder_->c_str());
}

void OutputPlace::create_folder() const {
  if (!folder_) return;
  if (make_folder(*folder_)) return;
  const int reason = errno;
  if (reason == EEXIST && is_folder(*folder_)) return;
  errno = reason;
  fatal_exit(141, "cannot create folder %s", folder_->c_str());
}

}  // namespace zenta
