#pragma once

#include <cstdint>
#include <string>

#include "search/entry_batch.h"
#include "search/script_writes.h"

namespace zenta::search {

/// Writes what a result shows of each entry, kEntriesPerChunk entries a file:
///   search/e<n>.js: ZS.e(n, ["anchor", "term", "start of the description", ...]);
class EntryRecords {
 public:
  /// The files go to `folder` through `writes` (which must outlive the records).
  EntryRecords(std::string folder, ScriptWrites& writes)
      : folder_(std::move(folder)), writes_(writes) {}

  void take(const EntryBatch& batch);
  /// Writes the last, partly filled file and waits for all.
  void finish();

  /// Entries a file holds.
  static constexpr std::uint32_t kEntriesPerChunk = 128;
  /// Bytes of a description that a result shows at most.
  static constexpr std::size_t kDescriptionStart = 100;

 private:
  void write_chunk();

  std::string folder_;
  std::uint32_t entries_ = 0;
  std::string chunk_;
  std::string start_;
  ScriptWrites& writes_;
};

}  // namespace zenta::search
