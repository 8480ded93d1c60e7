#include <windows.h>

#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "base/file_system.h"
#include "base/wide_text.h"

namespace zenta {

namespace {

int errno_of(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
      return EEXIST;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EIO;
  }
}

bool fail_with_last_error() {
  errno = errno_of(GetLastError());
  return false;
}

}  // namespace

std::filesystem::path fs_path(const std::string& path) {
  return std::filesystem::path(wide_from_utf8(path));
}

std::FILE* open_file(const std::string& path, const char* mode) {
  return _wfopen(wide_from_utf8(path).c_str(), wide_from_utf8(mode).c_str());
}

bool make_folder(const std::string& path) {
  return CreateDirectoryW(wide_from_utf8(path).c_str(), nullptr) != 0 || fail_with_last_error();
}

bool rename_path(const std::string& from, const std::string& to) {
  return MoveFileExW(wide_from_utf8(from).c_str(), wide_from_utf8(to).c_str(), 0) != 0 ||
         fail_with_last_error();
}

PathKind path_kind(const std::string& path, bool follow) {
  (void)follow;  // a link to a folder is taken as the folder, as Windows' own tools do
  const DWORD attributes = GetFileAttributesW(wide_from_utf8(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::None;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return PathKind::Folder;
  if ((attributes & FILE_ATTRIBUTE_DEVICE) != 0) return PathKind::Other;
  return PathKind::Regular;
}

std::int64_t file_size(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(wide_from_utf8(path).c_str(), GetFileExInfoStandard, &data)) return -1;
  return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

int modification_time(const std::string& path, std::time_t& time) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(wide_from_utf8(path).c_str(), GetFileExInfoStandard, &data)) {
    fail_with_last_error();
    return errno;
  }
  // 100-nanosecond steps since 1601-01-01 to seconds since 1970-01-01.
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
      data.ftLastWriteTime.dwLowDateTime;
  time = static_cast<std::time_t>(ticks / 10000000u - 11644473600u);
  return 0;
}

bool same_open_file(std::FILE* a, std::FILE* b) {
  BY_HANDLE_FILE_INFORMATION mine, theirs;
  const auto handle = [](std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  };
  if (!GetFileInformationByHandle(handle(a), &mine) ||
      !GetFileInformationByHandle(handle(b), &theirs))
    return false;
  return mine.dwVolumeSerialNumber == theirs.dwVolumeSerialNumber &&
         mine.nFileIndexHigh == theirs.nFileIndexHigh && mine.nFileIndexLow == theirs.nFileIndexLow;
}

}  // namespace zenta
