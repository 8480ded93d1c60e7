#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search/entry_batch.h"
#include "search/script_writes.h"

namespace zenta::search {

/// Writes what a result shows of each entry, kEntriesPerChunk entries a file:
///   search/e<n % 2>/<n>.js: ZS.e(n, ["anchor", "term", "start of the description", ...]);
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
  /// Bytes of a description that a result shows at most.
  static constexpr std::size_t kDescriptionStart = 100;

 private:
  void write_chunk();

  std::string folder_;
  unsigned part_;
  unsigned parts_;
  std::uint32_t chunk_ = 0;  // the file being filled
  std::string records_;      // its records so far
  std::string start_;
  std::vector<ScriptWrites::File> made_;  // files not yet handed to writes_
  ScriptWrites writes_;
};

}  // namespace zenta::search
