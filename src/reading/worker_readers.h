#pragma once

#include <memory>
#include <string>
#include <vector>

#include "index/file_list.h"

namespace zenta {

/// A reader of its own for each of `count` workers, with the TAB stops of the run; the file
/// list at `path` must still be the file `mainReader` has open (the one the scan read). None
/// at all when one of them cannot be had: the writer then reads alone.
std::vector<std::unique_ptr<FileListReader>> open_worker_readers(const std::string& path,
                                                                 const FileListReader& mainReader,
                                                                 int tabSize, unsigned count);

}  // namespace zenta
