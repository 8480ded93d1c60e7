#include "html/book_folder.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "base/fatal.h"
#include "base/file_system.h"
#include "base/paths.h"

namespace zenta {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMarkText =
    "This folder is a web book written by ZENTA. ZENTA replaces it whole on its next run.\n";

bool exists_nofollow(const std::string& path) {
  return path_kind(path, false) != PathKind::None;
}

bool has_mark(const std::string& folder) {
  if (path_kind(folder, false) != PathKind::Folder) return false;
  return path_kind(folder + "/" + kBookMarkName, false) == PathKind::Regular;
}

/// True when `path` lies inside `folder` once links are resolved.
bool lies_inside(const std::string& path, const fs::path& folder) {
  std::error_code error;
  const fs::path resolved = fs::weakly_canonical(fs_path(path), error);
  if (error) return false;
  auto part = resolved.begin();
  for (auto f = folder.begin(); f != folder.end(); ++f, ++part) {
    if (part == resolved.end() || *part != *f) return false;
  }
  return part != resolved.end();
}

/// Removes a folder this run made or a marked one an earlier run left; errors are ignored,
/// as a leftover is removed again by the next run.
void remove_folder(const std::string& folder) {
  std::error_code ignored;
  fs::remove_all(fs_path(folder), ignored);
}

bool exchange(const std::string& from, const std::string& to) {
#ifdef RENAME_EXCHANGE
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_EXCHANGE) == 0;
#else
  (void)from;
  (void)to;
  errno = ENOSYS;
  return false;
#endif
}

}  // namespace

std::string web_book_folder_name(const std::string& fileListPath) {
  return output_stem(fileListPath) + "-html";
}

BookFolder::BookFolder(std::string target, SwapMethod method)
    : target_(std::move(target)),
      building_(target_ + ".zenta-new"),
      aside_(target_ + ".zenta-old"),
      method_(method) {}

BookFolder::~BookFolder() {
  if (buildingExists_) remove_folder(building_);
}

void BookFolder::check() const {
  check_one(target_);
  check_one(building_);
  check_one(aside_);
}

void BookFolder::check_one(const std::string& folder) const {
  if (!exists_nofollow(folder)) return;
  std::error_code error;
  const fs::path resolved = fs::canonical(fs_path(folder), error);
  if (!error) {
    for (const std::string& input : registered_inputs()) {
      if (lies_inside(input, resolved))
        fatal_exit(30, "%s would replace an input file", folder.c_str());
    }
  }
  if (!has_mark(folder)) fatal_exit(31, "%s is not a book written by ZENTA", folder.c_str());
}

void BookFolder::start_building() {
  if (exists_nofollow(building_)) remove_folder(building_);
  if (exists_nofollow(aside_)) remove_folder(aside_);
  errno = 0;
  if (!make_folder(building_)) fatal_exit(141, "cannot create folder %s", building_.c_str());
  buildingExists_ = true;
  const std::string mark = building_ + "/" + kBookMarkName;
  std::FILE* file = open_file(mark, "wb");
  // A folder without its mark would never be removed by a later run: it counts as not made.
  const bool written = file != nullptr && std::fputs(kMarkText, file) >= 0;
  const bool closed = file != nullptr && std::fclose(file) == 0;
  if (!written || !closed) fatal_exit(141, "cannot create folder %s", building_.c_str());
}

void BookFolder::swap_in() {
  errno = 0;
  if (!exists_nofollow(target_)) {
    if (!rename_path(building_, target_))
      fatal_exit(142, "cannot replace folder %s", target_.c_str());
    buildingExists_ = false;
    return;
  }
  if (method_ == SwapMethod::Exchange) {
    if (exchange(building_, target_)) {
      // The building folder's name now holds the previous book.
      remove_folder(building_);
      buildingExists_ = false;
      return;
    }
    // Only a system or file system without the exchange falls back; any other failure of
    // it would fail the renames as well.
    if (errno != ENOSYS && errno != EINVAL && errno != ENOTSUP)
      fatal_exit(142, "cannot replace folder %s", target_.c_str());
  }
  swap_aside();
}

void BookFolder::swap_aside() {
  errno = 0;
  if (!rename_path(target_, aside_)) fatal_exit(142, "cannot replace folder %s", target_.c_str());
  if (!rename_path(building_, target_)) {
    const int savedErrno = errno;
    rename_path(aside_, target_);
    errno = savedErrno;
    fatal_exit(142, "cannot replace folder %s", target_.c_str());
  }
  buildingExists_ = false;
  remove_folder(aside_);
}

}  // namespace zenta
