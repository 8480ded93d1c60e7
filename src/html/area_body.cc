/*
 * Turns the callbacks of an area's reading into the markup of one page body, with two flags that
 * tell whether the header block or the table is open. Each is opened by its first line, so an area
 * without such lines gets no empty element. A table row spans two calls: entry_term starts it and
 * entry_description ends it, so the two must come in pairs.
 */
#include "html/area_body.h"

#include <cstdio>
#include <string>

#include "base/text.h"

namespace zenta {

namespace {

/// `text` without the blanks and control bytes at either end.
std::string_view trimmed(std::string_view text) {
  const std::size_t start = skip_blanks(text);
  std::size_t end = text.size();
  while (end > start && static_cast<unsigned char>(text[end - 1]) <= 0x20) --end;
  return text.substr(start, end - start);
}

}  // namespace

void WebAreaBody::header_line(const ReadLine& line) {
  // The parser drops one line feed right after <pre>: the one written here.
  if (!inHeader_) page_.markup("<pre class=\"header\">\n");
  inHeader_ = true;
  page_.list_text(line.text);
  page_.markup("\n");
}

void WebAreaBody::header_end() {
  if (inHeader_) page_.markup("</pre>\n");
  inHeader_ = false;
}

void WebAreaBody::open_table() {
  if (!inTable_) page_.markup("<table class=\"files\">\n");
  inTable_ = true;
}

void WebAreaBody::entry_term(const ReadLine&, std::string_view term) {
  open_table();
  // Counted before the row is written, so the first entry is f1; other lines get no number.
  ++entries_;
  char row[64];
  std::snprintf(row, sizeof row, "<tr id=\"f%lld\"><td class=\"term\">",
                static_cast<long long>(entries_));
  page_.markup(row);
  std::size_t end = term.size();
  while (end > 0 && term[end - 1] == ' ') --end;
  page_.list_text(term.substr(0, end));
  page_.markup("</td><td>");
  // The description comes in a later call, so the term is copied until then, and only when there
  // is a listener.
  if (listener_ != nullptr) term_.assign(term.substr(0, end));
}

void WebAreaBody::entry_description(std::string_view description, std::int64_t) {
  page_.list_text(trimmed(description));
  page_.markup("</td></tr>\n");
  if (listener_ == nullptr) return;
  termText_.clear();
  page_.decode(term_, termText_);
  descriptionText_.clear();
  page_.decode(trimmed(description), descriptionText_);
  char anchor[32];
  // The same number as in the row's id: for the third entry both are f3.
  std::snprintf(anchor, sizeof anchor, "f%lld", static_cast<long long>(entries_));
  listener_->file_entry(termText_, descriptionText_, anchor);
}

void WebAreaBody::other_line(const ReadLine& line) {
  const std::string_view text = line.text;
  if (trimmed(text).empty()) return;
  open_table();
  page_.markup("<tr><td class=\"other\" colspan=\"2\">");
  page_.list_text(text);
  page_.markup("</td></tr>\n");
}

void WebAreaBody::area_end(AreaEnd, const LinePlace&) {
  // Closes a header block that is still open when the area ends; after an earlier header_end it
  // writes nothing.
  header_end();
  if (inTable_) {
    page_.markup("</table>\n");
  } else {
    page_.markup("<p class=\"quiet\">No files.</p>\n");
  }
  inTable_ = false;
}

}  // namespace zenta
