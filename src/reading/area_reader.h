#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"
#include "reading/area_sink.h"
#include "reading/description_buffer.h"
#include "reading/reading_host.h"

namespace zenta {

/// Where the recorded areas and the trailer begin, in file order: the lines of an area end
/// before the next of them, so reading an area need not go further ahead.
std::vector<std::int64_t> area_starts(const ScanResult& scan);

/// Reads the lines of one area after another from the file list and hands them to a sink:
/// header lines, file entries with their joined descriptions, other lines and the area's
/// end. It streams: one line and one description at a time. One reader per thread, each with
/// a FileListReader of its own; errors go to the host (codes 51, 52, 112, 113, 213, 215 for
/// the file, 24 when the description outgrows memory).
class AreaReader {
 public:
  /// `areaStarts` as area_starts() gives them; all arguments must outlive the reader.
  AreaReader(const ListLayout& layout, FileListReader& fileList, const std::string& fileListPath,
             const std::vector<std::int64_t>& areaStarts, ReadingHost& host);

  /// Reads the area's lines from its header on and hands them to `sink`, up to area_end().
  /// (read_area() in reading/area_pass.h does the same for a sink of a known final type,
  /// without virtual calls.)
  void read(const AreaRecord& area, AreaSink& sink);

  /// The layout settings the lines are read by.
  const ListLayout& layout() const { return layout_; }

  /// Makes room in the description buffer before the first area; may throw std::bad_alloc.
  void reserve_description(std::size_t capacity) { description_.reserve(capacity); }

 private:
  template <typename Sink>
  friend class AreaPass;

  const ListLayout& layout_;
  FileListReader& fileList_;
  const std::string& fileListPath_;
  const std::vector<std::int64_t>& areaStarts_;
  ReadingHost* host_;
  DescriptionBuffer description_;  // kept from entry to entry: it only grows
};

}  // namespace zenta
