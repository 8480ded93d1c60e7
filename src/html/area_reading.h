#pragma once

#include "config/configuration.h"
#include "html/area_body.h"
#include "index/area_table.h"
#include "index/file_list.h"

namespace zenta {

/// Reads the lines of areas from the file list into the bodies of their web pages, through
/// the reading that every writer shares; its errors end the run.
class AreaReading {
 public:
  AreaReading(const ListLayout& layout, FileListReader& fileList, const ScanResult& scan);

  void read(const AreaRecord& area, WebAreaBody& body);

 private:
  const ListLayout& layout_;
  FileListReader& fileList_;
  const ScanResult& scan_;
};

}  // namespace zenta
