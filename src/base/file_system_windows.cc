#include <io.h>
#include <sys/stat.h>
#include <windows.h>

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
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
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

// True when a part of the path is longer than Windows takes (255 characters), for which the
// system says only that the path is not found.
bool has_too_long_part(const std::wstring& path) {
  std::size_t part = 0;
  for (const wchar_t c : path) {
    part = c == L'/' || c == L'\\' ? 0 : part + 1;
    if (part > 255) return true;
  }
  return false;
}

// The errno that Linux gives for the same failure, where Windows' differs: a folder cannot be
// opened as a file, and a name can be too long.
void as_on_linux(const std::wstring& path) {
  if (errno == ENOENT && has_too_long_part(path)) {
    errno = ENAMETOOLONG;
  } else if (errno == EACCES) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
      errno = EISDIR;
  }
}

bool fail_with_last_error(const std::wstring& path) {
  errno = errno_of(GetLastError());
  as_on_linux(path);
  return false;
}

// Another program (a virus scanner, an indexer, a browser showing the book) may hold a file of
// a folder open for a moment: a rename is tried again for about a second.
constexpr int kRenameTries = 10;
constexpr DWORD kRenamePauseMs = 100;

}  // namespace

std::filesystem::path fs_path(const std::string& path) {
  return std::filesystem::path(wide_from_utf8(path));
}

std::FILE* open_file(const std::string& path, const char* mode) {
  const std::wstring wide = wide_from_utf8(path);
  std::FILE* file = _wfopen(wide.c_str(), wide_from_utf8(mode).c_str());
  if (file == nullptr) as_on_linux(wide);
  return file;
}

bool make_folder(const std::string& path) {
  const std::wstring wide = wide_from_utf8(path);
  return CreateDirectoryW(wide.c_str(), nullptr) != 0 || fail_with_last_error(wide);
}

bool rename_path(const std::string& from, const std::string& to) {
  const std::wstring wideFrom = wide_from_utf8(from);
  const std::wstring wideTo = wide_from_utf8(to);
  for (int attempt = 1;; ++attempt) {
    // A file in the way is replaced, as rename does on POSIX.
    if (MoveFileExW(wideFrom.c_str(), wideTo.c_str(), MOVEFILE_REPLACE_EXISTING) != 0) return true;
    const DWORD error = GetLastError();
    const bool held = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION ||
                      error == ERROR_LOCK_VIOLATION;
    if (!held || attempt == kRenameTries) {
      errno = errno_of(error);
      return false;
    }
    Sleep(kRenamePauseMs);
  }
}

bool remove_file(const std::string& path) {
  const std::wstring wide = wide_from_utf8(path);
  return DeleteFileW(wide.c_str()) != 0 || fail_with_last_error(wide);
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
  const std::wstring wide = wide_from_utf8(path);
  if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
    fail_with_last_error(wide);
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
