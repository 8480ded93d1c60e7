#pragma once

#include <string>
#include <string_view>

#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"

namespace zenta {

/// Opens the file list as typed, else with ".lst" appended (error 102 when neither opens).
/// Sets fileListPath and basePath of `result`.
void open_file_list(const std::string& fileListName, FileListReader& reader, ScanResult& result);

/// Told of what the scan passes over, as it happens, for a report on the list.
class ScanObserver {
 public:
  virtual ~ScanObserver() = default;
  /// A header whose name is empty: the area is dropped. `nameLineText`: the name line as read.
  virtual void empty_area_name(std::int64_t nameLine, std::string_view nameLineText) = 0;
};

/// Scans the open file list from its start into the area table: every area header, its name
/// and group, the header offsets and the trailer offset. Writes the scan's console lines.
/// Sets the reader's tab size (TABSIZE) for this and every later read.
void scan_file_list(const Configuration& config, FileListReader& reader, ScanResult& result,
                    ScanObserver* observer = nullptr);

/// Takes the area name from a name line as read (tag, length, trimming); nullopt-like
/// semantics: returns false when NAMETAG is set and not found in the line.
bool extract_area_name(const ListLayout& layout, std::string_view nameLine, std::string& name);

}  // namespace zenta
