#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "html/book_listener.h"
#include "html/file_link.h"
#include "html/html_file.h"
#include "reading/area_sink.h"

namespace zenta {

/// Writes the body of an area's web page from what the reading of the area hands on: the
/// header lines as preformatted text in a box of their own, then the files as a table in a
/// box of its own, with the other lines in their places. A file entry's row has three cells:
/// the name (the term's first blank-delimited word, or under NAMEWIDTH its name columns),
/// the details (the rest of the term) and
/// the whole description. The K-th file entry's row has the anchor fK.
class WebAreaBody final : public AreaSink {
 public:
  /// `listener`, when given, is told of every file entry; names link where `links` says,
  /// when given. With `filter` the table has a filter box above it, hidden until a script
  /// shows it. `nameColumns` (NAMEWIDTH, 0 when not given) is how many columns a name fills,
  /// blanks in it included.
  explicit WebAreaBody(HtmlFile& page, FileEntryListener* listener = nullptr,
                       const FileLink* links = nullptr, bool filter = false,
                       std::size_t nameColumns = 0)
      : page_(page),
        listener_(listener),
        links_(links),
        filter_(filter),
        nameColumns_(nameColumns) {}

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

  void write_name(std::string_view name);

  HtmlFile& page_;
  FileEntryListener* listener_;
  const FileLink* links_;
  bool filter_;
  std::size_t nameColumns_;
  std::string link_;                        // the markup of a name's link
  std::string term_;                        // the entry's term for the listener, bytes of the list
  std::string termText_, descriptionText_;  // UTF-8, for the listener
  std::int64_t entries_ = 0;
  bool inHeader_ = false;
  bool inTable_ = false;
};

}  // namespace zenta
