#pragma once

#include <string>

#include "config/configuration.h"
#include "html/book_folder.h"
#include "html/book_listener.h"
#include "index/area_table.h"
#include "index/file_list.h"

namespace zenta {

/// What the command line tells the web book.
struct WebBookOptions {
  std::string systemName;  // UTF-8, as typed or derived, not escaped
  std::string dateText;    // the file list's date under /d, else empty
  bool omitUndefined = false;
  /// Markup at the top of every page's <header> (a search box); empty for none.
  std::string headerMarkup;
  /// Scripts at the end of every area page with files that run its filter box; empty for
  /// none, and then the pages have no box.
  std::string filterScripts;
  /// Told of the book's folder, every area page and file entry as they are written, and the
  /// book's end (a search index, which adds files of its own to the folder).
  WebBookListener* listener = nullptr;
  /// Threads that write area pages ahead of the main thread (0: all on the main thread). The
  /// book is the same for any number.
  unsigned pageWorkers = 0;
};

/// Writes the book as web pages into `folder` (checked already), from the sorted area
/// table, rereading the file list at the recorded offsets, and swaps it in when complete:
/// the contents (index.html), a page for each area, the trailer's page, a page for addresses
/// that lead nowhere (404.html) and the stylesheet. Prints the run's closing console lines.
void write_web_book(const WebBookOptions& options, const Configuration& config,
                    const ScanResult& scan, FileListReader& fileList, BookFolder& folder);

}  // namespace zenta
