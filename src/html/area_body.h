#pragma once

#include <cstdint>
#include <string_view>

#include "html/html_file.h"

namespace zenta {

/// Writes the body of an area's web page from what the reading of the area hands on: the
/// header lines as preformatted text, then the files as a table of terms and whole
/// descriptions, with the other lines in their places. The K-th file entry's row has the
/// anchor fK.
class WebAreaBody {
 public:
  explicit WebAreaBody(HtmlFile& page) : page_(page) {}

  /// A header line, trimmed as read (bytes of the list).
  void header_line(std::string_view text);
  void header_end();
  /// A file entry's term; its description follows.
  void entry_term(std::string_view term);
  /// The whole description of the entry last begun, joined from its continuation lines.
  void entry_description(std::string_view description);
  /// A line that is no file entry, trimmed as read; one without any text is left out.
  void other_line(std::string_view text);
  void area_end();

  std::int64_t entries() const { return entries_; }

 private:
  void open_table();

  HtmlFile& page_;
  std::int64_t entries_ = 0;
  bool inHeader_ = false;
  bool inTable_ = false;
};

}  // namespace zenta
