#pragma once

#include <cstdint>
#include <string>

#include "check/report.h"
#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"
#include "index/scan.h"

namespace zenta {

/// The findings of the scan as it goes: headers with an empty area name.
class ScanCheck : public ScanObserver {
 public:
  ScanCheck(Report& report, const ListLayout& layout, const std::string& fileListPath)
      : report_(report), layout_(layout), path_(fileListPath) {}
  void empty_area_name(std::int64_t nameLine, std::string_view nameLineText) override;

 private:
  Report& report_;
  const ListLayout& layout_;
  const std::string& path_;
};

/// What the pass over the whole list looks for besides the areas.
struct ListPassOptions {
  bool lookForTabs = false;   // there is no TABSIZE
  bool ipfLineLimit = false;  // the IPF book is written: its lines must escape short
};

/// Lines that end in a carriage return only (classic Mac OS), looked for in the list's first
/// bytes before the scan, whose errors would end the run first: the tool reads lines up to a
/// line feed.
void check_line_ends(Report& report, const std::string& fileListPath);

/// One more pass over the list, from its first byte: lines with TAB bytes, and lines of the
/// opening text and of the trailer that the IPF book cannot take (error 26).
void check_list_lines(Report& report, const ListLayout& layout, FileListReader& fileList,
                      const ScanResult& scan, const ListPassOptions& options);

}  // namespace zenta
