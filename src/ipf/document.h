#pragma once

#include <string>

#include "config/book_options.h"
#include "config/configuration.h"
#include "index/area_table.h"
#include "index/file_list.h"

namespace zenta {

/// Writes the IPF document (or the /split series) from the sorted area table, rereading the
/// file list at the recorded offsets, and prints the closing console lines. `pageWorkers`
/// threads render the area pages ahead (none: all pages are rendered in turn); the output is
/// the same whatever the number.
void write_document(const BookOptions& options, const Configuration& config, const ScanResult& scan,
                    FileListReader& fileList, const std::string& dateText, unsigned pageWorkers);

/// The IPF file's name for a file-list path: its last '\' or ':' component, with the
/// extension of its last component replaced by (or extended with) ".ipf".
std::string ipf_output_name(const std::string& fileListPath);

}  // namespace zenta
