#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search/entry_batch.h"
#include "search/script_writes.h"

namespace zenta::search {

/// Writes what a result shows of each entry, kEntriesPerChunk entries a file:
///   search/e<folder_of(n)>/<n>.js: ZS.e(n, ["anchor", "term", "description", ...]);
/// The description is kept whole up to kDescriptionKept bytes, so that a result can show the
/// passage where the words searched for stand.
/// Several can share the work, each on a thread of its own: part `part` of `parts` writes the
/// files n with n % parts == part, taking their entries from every batch.
class EntryRecords {
 public:
  EntryRecords(std::string folder, unsigned part = 0, unsigned parts = 1)
      : folder_(std::move(folder)), part_(part), parts_(parts) {}

  void take(const EntryBatch& batch);
  /// Writes the last, partly filled file (when it is this part's) and waits for all.
  void finish();

  /// Entries a file holds.
  static constexpr std::uint32_t kEntriesPerChunk = 128;
  /// Bytes of a description that the records keep at most (a longer one ends in "…").
  static constexpr std::size_t kDescriptionKept = 1000;
  /// Files a folder holds at most.
  static constexpr std::uint32_t kFilesPerFolder = 128;

  /// The folder of file n: the files of even and of odd numbers have folders of their own,
  /// kFilesPerFolder files each (e0 and e1 for the first, e2 and e3 for the next, and so on).
  /// Threads that create files in one folder wait for each other, and creating a file in a
  /// folder of thousands takes about twice as long as in one of a hundred.
  static std::uint32_t folder_of(std::uint32_t n) {
    return 2 * (n / (2 * kFilesPerFolder)) + n % 2;
  }

 private:
  void write_chunk();

  std::string folder_;
  unsigned part_;
  unsigned parts_;
  std::uint32_t chunk_ = 0;  // the file being filled
  std::string records_;      // its records so far
  std::string start_;
  std::vector<ScriptWrites::File> made_;  // files not yet handed to writes_
  std::size_t madeBytes_ = 0;             // their text's bytes
  ScriptWrites writes_;
};

}  // namespace zenta::search
