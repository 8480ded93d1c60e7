#pragma once

#include <string>
#include <string_view>

#include "base/charset.h"
#include "base/output_file.h"

namespace zenta {

/// One file of the web book. Markup goes in as it is (line feeds stay line feeds), texts are
/// escaped for element content, and every write is checked like those of the other outputs
/// (error 131).
class HtmlFile {
 public:
  explicit HtmlFile(TextDecoder& decoder) : decoder_(decoder) {}

  /// Creates the file; a folder of the book that refuses a new file is a failed write (131).
  void open(const std::string& path);
  /// Hands the bytes to `sink` instead, in full buffers and the rest at close(): a page
  /// written on a worker thread, whose sink writes the file and reports its own failures.
  void open_into(ChunkSink& sink) { out_.open_sink(sink); }

  void markup(std::string_view markup) { out_.write_prepared(markup); }
  /// Bytes of the file list or the configuration: decoded from the list's character set.
  void list_text(std::string_view bytes);
  /// Appends the UTF-8 form of bytes of the list to `out`, not escaped.
  void decode(std::string_view bytes, std::string& out) { decoder_.append(bytes, out); }
  /// Text that is UTF-8 already (the system name, the date, numbers).
  void utf8_text(std::string_view text);

  /// Flushes and closes the file (error 131 on failure).
  void close() { out_.close(); }

 private:
  TextDecoder& decoder_;
  OutputFile out_;
  std::string decoded_;
  std::string escaped_;
};

}  // namespace zenta
