#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "html/book_listener.h"
#include "html/book_plan.h"
#include "html/html_file.h"
#include "reading/area_reader.h"

namespace zenta {

/// What every area page of a book shares.
struct AreaPageFrame {
  const BookPlan& plan;
  std::string_view bookTitle;     // UTF-8, not escaped
  std::string_view headerMarkup;  // at the top of the page's <header>
  std::string_view language;      // the pages' language tag
  std::string_view fileUrl;       // where the file names link to (FILEURL); empty: nowhere
  /// The scripts at the end of every area page that has files, which show and run its
  /// filter box; empty for none (and no box).
  std::string_view filterScripts;
};

/// The area's name as UTF-8 text: the page's title and what a listener is told.
std::string area_title(HtmlFile& page, const BookArea& area);

/// Writes the whole page of the plan's area `i` of `group` into `page`, which is open, its
/// files read through `reading`, and gives the number of its file entries. `entries`, when
/// given, is told of each. The page is not closed.
std::int64_t write_area_page(HtmlFile& page, const AreaPageFrame& frame, std::size_t i,
                             const BookGroup& group, AreaReader& reading,
                             FileEntryListener* entries);

}  // namespace zenta
