/*
 * Opens one file list reader per worker, and hands back either the full set or none.
 */
#include "reading/worker_readers.h"

namespace zenta {

std::vector<std::unique_ptr<FileListReader>> open_worker_readers(const std::string& path,
                                                                 const FileListReader& mainReader,
                                                                 int tabSize, unsigned count) {
  std::vector<std::unique_ptr<FileListReader>> readers;
  for (unsigned i = 0; i < count; ++i) {
    auto reader = std::make_unique<FileListReader>();
    // The path is opened anew and may by now name another file; returning here also destroys the
    // readers already made.
    if (!reader->open(path) || !reader->same_file_as(mainReader)) return {};
    reader->set_tab_size(tabSize);
    readers.push_back(std::move(reader));
  }
  return readers;
}

}  // namespace zenta
