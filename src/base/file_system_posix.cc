/*
 * Thin wrappers over POSIX calls, which get each path as unchanged bytes. A failure comes back as
 * false, a null stream, PathKind::None or -1, with the reason left in errno. Only
 * modification_time returns the errno value itself.
 */
#include <sys/stat.h>

#include <cerrno>

#include "base/file_system.h"

namespace zenta {

std::filesystem::path fs_path(const std::string& path) {
  return std::filesystem::path(path);
}

std::FILE* open_file(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool make_folder(const std::string& path) {
  return ::mkdir(path.c_str(), 0777) == 0;
}

bool rename_path(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove_file(const std::string& path) {
  return std::remove(path.c_str()) == 0;
}

PathKind path_kind(const std::string& path, bool follow) {
  struct stat info;
  // With `follow` false a symbolic link is itself examined, and so comes out as Other.
  if ((follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) != 0)
    return PathKind::None;
  if (S_ISDIR(info.st_mode)) return PathKind::Folder;
  if (S_ISREG(info.st_mode)) return PathKind::Regular;
  return PathKind::Other;
}

std::int64_t file_size(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? static_cast<std::int64_t>(info.st_size) : -1;
}

int modification_time(const std::string& path, std::time_t& time) {
  struct stat info;
  // Zero means success to the caller, so a failure that left errno at 0 becomes EIO.
  if (::stat(path.c_str(), &info) != 0) return errno != 0 ? errno : EIO;
  time = info.st_mtime;
  return 0;
}

bool same_open_file(std::FILE* a, std::FILE* b) {
  struct stat mine, theirs;
  if (fstat(fileno(a), &mine) != 0 || fstat(fileno(b), &theirs) != 0) return false;
  // An inode number is unique only within its device, so both must match.
  return mine.st_dev == theirs.st_dev && mine.st_ino == theirs.st_ino;
}

}  // namespace zenta
