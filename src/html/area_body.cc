#include "html/area_body.h"

#include <algorithm>
#include <charconv>
#include <cstring>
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

/// Writes "f<number>" at `out` (room for 21 bytes) and gives its end: the anchor of an entry.
char* put_anchor(char* out, std::int64_t number) {
  *out++ = 'f';
  return std::to_chars(out, out + 20, number).ptr;
}

}  // namespace

void WebAreaBody::header_line(const ReadLine& line) {
  // The parser drops one line feed right after <pre>: the one written here. The box scrolls
  // on a narrow screen, so the keyboard can reach it.
  if (!inHeader_)
    page_.markup(
        "<pre class=\"header\" tabindex=\"0\" role=\"region\" "
        "aria-label=\"The area's header lines\">\n");
  inHeader_ = true;
  page_.list_text(line.text);
  page_.markup("\n");
}

void WebAreaBody::header_end() {
  if (inHeader_) page_.markup("</pre>\n");
  inHeader_ = false;
}

void WebAreaBody::open_table() {
  if (inTable_) return;
  inTable_ = true;
  if (filter_) {
    page_.markup(
        "<div class=\"filter\" id=\"filter-box\" hidden>\n"
        "<label for=\"filter\">Show only the files with</label>\n"
        "<input type=\"search\" id=\"filter\" autocomplete=\"off\" "
        "aria-describedby=\"filter-status\">\n"
        "<p id=\"filter-status\" role=\"status\"></p>\n</div>\n");
  }
  page_.markup(
      "<div class=\"table\" tabindex=\"0\" role=\"region\" aria-label=\"Files\">\n"
      "<table class=\"files\">\n<thead><tr><th scope=\"col\">Name</th>"
      "<th scope=\"col\">Details</th><th scope=\"col\" class=\"description\">Description</th>"
      "</tr></thead>\n<tbody>\n");
}

void WebAreaBody::write_name(std::string_view name) {
  if (links_ == nullptr) {
    page_.list_text(name);
    return;
  }
  termText_.clear();
  page_.decode(name, termText_);
  link_ = "<a href=\"";
  links_->append(link_, termText_);
  link_ += "\">";
  page_.markup(link_);
  page_.utf8_text(termText_);
  page_.markup("</a>");
}

void WebAreaBody::entry_term(const ReadLine&, std::string_view term) {
  open_table();
  ++entries_;
  static constexpr char kOpen[] = "<tr id=\"";
  static constexpr char kClose[] = "\"><td class=\"name\">";
  char row[64];
  std::memcpy(row, kOpen, sizeof kOpen - 1);
  char* rowEnd = put_anchor(row + sizeof kOpen - 1, entries_);
  std::memcpy(rowEnd, kClose, sizeof kClose - 1);
  page_.markup(std::string_view(row, static_cast<std::size_t>(rowEnd - row) + sizeof kClose - 1));
  std::size_t end = term.size();
  while (end > 0 && term[end - 1] == ' ') --end;
  const std::string_view whole = term.substr(0, end);
  // The name is the first word of the term, whatever blanks come before it. Under NAMEWIDTH
  // it fills the name's columns, which may hold blanks (long names of Windows and Unix).
  const std::size_t nameStart = std::min(skip_blanks(whole), whole.size());
  std::size_t nameEnd = nameStart;
  if (nameColumns_ > 0) {
    nameEnd = std::max(nameStart, std::min(nameColumns_, whole.size()));
    while (nameEnd > nameStart && (whole[nameEnd - 1] == ' ' || whole[nameEnd - 1] == '\t'))
      --nameEnd;
  } else {
    while (nameEnd < whole.size() && whole[nameEnd] != ' ' && whole[nameEnd] != '\t') ++nameEnd;
  }
  write_name(whole.substr(nameStart, nameEnd - nameStart));
  page_.markup("</td><td class=\"details\">");
  page_.list_text(trimmed(whole.substr(nameEnd)));
  page_.markup("</td><td>");
  if (listener_ != nullptr) term_.assign(whole);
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
  const char* end = put_anchor(anchor, entries_);
  listener_->file_entry(termText_, descriptionText_,
                        std::string_view(anchor, static_cast<std::size_t>(end - anchor)));
}

void WebAreaBody::other_line(const ReadLine& line) {
  const std::string_view text = line.text;
  if (trimmed(text).empty()) return;
  open_table();
  page_.markup("<tr><td class=\"other\" colspan=\"3\">");
  page_.list_text(text);
  page_.markup("</td></tr>\n");
}

void WebAreaBody::area_end(AreaEnd, const LinePlace&) {
  header_end();
  if (inTable_) {
    page_.markup("</tbody>\n</table>\n</div>\n");
  } else {
    page_.markup("<p class=\"quiet\">No files.</p>\n");
  }
  inTable_ = false;
}

}  // namespace zenta
