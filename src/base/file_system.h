#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace zenta {

/// The file-system calls of the tool. Every path is UTF-8 text; the system's own form of it
/// is made here and nowhere else (on Windows: the wide form, so that names outside the ANSI
/// code page name the same file everywhere).

/// The characters that separate folders in a path: the slash, and on Windows the backslash.
#ifdef _WIN32
inline constexpr std::string_view kFolderSeparators = "/\\";
#else
inline constexpr std::string_view kFolderSeparators = "/";
#endif

/// True when `c` separates folders.
constexpr bool separates_folders(char c) {
  return kFolderSeparators.find(c) != std::string_view::npos;
}

/// The std::filesystem form of a UTF-8 path.
std::filesystem::path fs_path(const std::string& path);

/// std::fopen for a UTF-8 path.
std::FILE* open_file(const std::string& path, const char* mode);

/// Makes the folder `path`; false with errno set when it cannot.
bool make_folder(const std::string& path);

/// Renames `from` to `to`; false with errno set when it cannot.
bool rename_path(const std::string& from, const std::string& to);

/// Removes the file `path`; false with errno set when it cannot.
bool remove_file(const std::string& path);

/// What a path names.
enum class PathKind { None, Folder, Regular, Other };

/// What `path` names; a symbolic link at its end is followed only when `follow` is true.
PathKind path_kind(const std::string& path, bool follow = true);

/// The size of the file at `path` in bytes, or -1 when it has none.
std::int64_t file_size(const std::string& path);

/// The time the file at `path` was last changed; 0, or the errno of the failure.
int modification_time(const std::string& path, std::time_t& time);

/// True when two open files are one file of the file system.
bool same_open_file(std::FILE* a, std::FILE* b);

}  // namespace zenta
