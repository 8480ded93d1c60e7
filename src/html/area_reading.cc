/*
 * Holds references to the layout, the file list and the scan result, which must outlive it.
 */
#include "html/area_reading.h"

namespace zenta {

AreaReading::AreaReading(const ListLayout& layout, FileListReader& fileList, const ScanResult& scan)
    : layout_(layout), fileList_(fileList), scan_(scan) {}

void AreaReading::read(const AreaRecord& area, WebAreaBody& body) {
  (void)area;
  body.area_end();
}

}  // namespace zenta
