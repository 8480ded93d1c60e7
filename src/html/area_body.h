#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "html/book_listener.h"
#include "html/html_file.h"
#include "reading/area_sink.h"

namespace zenta {

/// Writes the body of an area's web page from what the reading of the area hands on: the
/// header lines as preformatted text, then the files as a table of terms and whole
/// descriptions, with the other lines in their places. The K-th file entry's row has the
/// anchor fK.
class WebAreaBody final : public AreaSink {
 public:
  /// `listener`, when given, is told of every file entry.
  explicit WebAreaBody(HtmlFile& page, FileEntryListener* listener = nullptr)
      : page_(page), listener_(listener) {}

  void header_line(const ReadLine& line) override;
  void header_end() override;
  /// The term is written without the blanks it ends with.
  void entry_term(const ReadLine& line, std::string_view term) override;
  /// The description is written without the blanks it begins with.
  void entry_description(std::string_view description, std::int64_t continuationLines) override;
  /// A line without any text is left out.
  void other_line(const ReadLine& line) override;
  void area_end(AreaEnd how, const LinePlace& place) override;

  std::int64_t entries() const { return entries_; }

 private:
  void open_table();

  HtmlFile& page_;
  FileEntryListener* listener_;
  std::string term_;                        // the entry's term for the listener, bytes of the list
  std::string termText_, descriptionText_;  // UTF-8, for the listener
  std::int64_t entries_ = 0;
  bool inHeader_ = false;
  bool inTable_ = false;
};

}  // namespace zenta
