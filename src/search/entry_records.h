#pragma once

#include <cstdint>
#include <string>

#include "search/entry_batch.h"

namespace zenta::search {

/// Writes what a result shows of each entry, kEntriesPerChunk entries a file:
///   search/e<n>.js: ZS.e(n, ["anchor", "term", "start of the description", ...]);
class EntryRecords {
 public:
  explicit EntryRecords(std::string folder) : folder_(std::move(folder)) {}

  void take(const EntryBatch& batch);
  /// Writes the last, partly filled file.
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
};

}  // namespace zenta::search
