#pragma once

#include <string>

namespace zenta {

/// The file in every folder that ZENTA writes as a web book: its mark. A folder without it
/// is never replaced or removed.
inline constexpr const char* kBookMarkName = ".zenta-book";

/// The web book's folder for a file-list path: the IPF file's name with "-html" in place of
/// ".ipf" (files.lst gives files-html, lists/mybbs.lst gives lists/mybbs-html).
std::string web_book_folder_name(const std::string& fileListPath);

/// How a finished book takes the place of the previous one.
enum class SwapMethod {
  Exchange,  // renameat2 with RENAME_EXCHANGE where the system has it, else Aside
  Aside,     // the old folder renamed aside, the new one renamed in, the old one removed
};

/// The web book's folder and the one it is built in beside it (`<target>.zenta-new`), so that
/// a run that fails or is killed leaves the previous book whole and never a half-written one
/// in its place.
class BookFolder {
 public:
  explicit BookFolder(std::string target, SwapMethod method = SwapMethod::Exchange);
  BookFolder(const BookFolder&) = delete;
  BookFolder& operator=(const BookFolder&) = delete;
  /// Removes the folder being built unless the book was swapped in.
  ~BookFolder();

  /// Checks, before anything is written, that the run may replace the target and may remove
  /// what a killed run left beside it: error 31 for one of them that exists and holds no
  /// mark, error 30 for an input of the run inside one of them.
  void check() const;

  /// Removes what an earlier run left beside the target and makes the new folder with its
  /// mark (error 141 when it cannot be made).
  void start_building();

  /// Where the pages are written while the book is built.
  const std::string& building() const { return building_; }
  const std::string& target() const { return target_; }

  /// Puts the finished book in the target's place and removes the previous one (error 142
  /// when the swap fails; the previous book then stays).
  void swap_in();

 private:
  void check_one(const std::string& folder) const;
  void swap_aside();

  std::string target_;
  std::string building_;  // <target>.zenta-new
  std::string aside_;     // <target>.zenta-old, only while the fallback swap runs
  SwapMethod method_;
  bool buildingExists_ = false;
};

}  // namespace zenta
