#include "check/name_check.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "check/text_shapes.h"

namespace zenta {

namespace {

/// The fields of a text: its parts between runs of two or more blanks, as a file line's
/// columns stand apart where a name's words do not.
std::vector<std::string_view> fields_of(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find("  ", i);
    if (end == std::string_view::npos) end = text.size();
    fields.push_back(text.substr(i, end - i));
    i = end;
    while (i < text.size() && text[i] == ' ') ++i;
  }
  return fields;
}

/// A size field: digits with '.' or ',' between them, then at most a K, M or B ("54K",
/// "9216", "1.2M").
bool is_size(std::string_view field) {
  if (!field.empty() && std::string_view("KMBkmb").find(field.back()) != std::string_view::npos)
    field.remove_suffix(1);
  if (field.empty() || !is_decimal_digit(field.front()) || !is_decimal_digit(field.back()))
    return false;
  return std::all_of(field.begin(), field.end(),
                     [](char c) { return is_decimal_digit(c) || c == '.' || c == ','; });
}

/// A name that has the shape of a file line: a first word that is a file name, then a size
/// as the next word, or three or more fields with a size among them ("049.01  1987MAY .CAT
/// 54K ..."). (The entry rule alone would also take a header such as "-MBUG.050    June
/// Catcher and related programs".)
bool looks_like_file_entry(std::string_view name) {
  const std::size_t firstEnd = std::min(name.find(' '), name.size());
  const std::string_view first = name.substr(0, firstEnd);
  // A file name: text, a '.', and an extension of one to three bytes.
  const std::size_t dot = first.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || first.size() - dot - 1 == 0 ||
      first.size() - dot - 1 > 3)
    return false;
  const std::string_view rest =
      name.substr(std::min(name.find_first_not_of(' ', firstEnd), name.size()));
  if (is_size(rest.substr(0, std::min(rest.find(' '), rest.size())))) return true;
  const std::vector<std::string_view> fields = fields_of(name);
  return fields.size() >= 3 && std::any_of(fields.begin() + 1, fields.end(), is_size);
}

/// Only digits with . / - : between them, maybe after a '#' or a 'v': a date, a number, a
/// version ("1", "03-12-93", "v2.1").
bool is_date_or_number(std::string_view name) {
  if (!name.empty() && (name.front() == '#' || name.front() == 'v' || name.front() == 'V'))
    name.remove_prefix(1);
  return is_digits_and_separators(name);
}

/// The box character a name ends in ('|', a right-hand bar of the boxes of the DOS code page
/// 437, or a UTF-8 box drawing character), or an empty text. Of code page 437 only the bars
/// count, as the other box bytes are letters in other sets (0xC9 is an E in Latin-1).
std::string_view box_end_of(std::string_view name) {
  if (name.empty()) return {};
  const unsigned char last = static_cast<unsigned char>(name.back());
  // | and the code page's bars: single, double, and those with a stub to the left.
  if (std::string_view("|\xB3\xBA\xB4\xB5\xB6\xB9").find(static_cast<char>(last)) !=
      std::string_view::npos)
    return name.substr(name.size() - 1);
  // U+2500 to U+257F: E2 94 xx and E2 95 xx.
  if (name.size() >= 3) {
    const std::string_view tail = name.substr(name.size() - 3);
    const unsigned char second = static_cast<unsigned char>(tail[1]);
    if (static_cast<unsigned char>(tail[0]) == 0xE2 && (second == 0x94 || second == 0x95) &&
        last >= 0x80 && last <= 0xBF)
      return tail;
  }
  return {};
}

/// The names of one kind and their lines, for a finding that names the first few.
struct NameKind {
  std::int64_t count = 0;
  std::vector<std::int64_t> lines;
  std::vector<std::string> names;

  void add(std::int64_t line, const std::string& name) {
    ++count;
    if (lines.size() < kLinesNamed) {
      lines.push_back(line);
      names.push_back(in_quotes(name));
    }
  }

  std::string named() const {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i > 0 ? ", " : "") + names[i];
    return text + (count > static_cast<std::int64_t>(names.size()) ? ", ..." : "");
  }

  std::string counted(const char* one, const char* many) const {
    return std::to_string(count) + (count == 1 ? one : many);
  }

  /// "ANAMES; lines N, ...".
  std::string named_with_lines() const {
    return named() + (count == 1 ? "; line " : "; lines ") + line_numbers(lines, count);
  }
};

}  // namespace

void check_area_names(Report& report, const ScanResult& scan) {
  PendingFindings findings;  // written in line order
  NameKind fileLines, numbers, boxed, repeated;
  std::string_view box;
  std::vector<std::int64_t> repeatedLines;
  for (std::size_t i = 0; i < scan.areas.size(); ++i) {
    const AreaRecord& area = scan.areas[i];
    const std::int64_t line = area.nameLine;
    if (looks_like_file_entry(area.name)) {
      fileLines.add(line, area.name);
    } else if (is_date_or_number(area.name)) {
      numbers.add(line, area.name);
    } else if (const std::string_view end = box_end_of(area.name); !end.empty()) {
      if (boxed.count == 0) box = end;  // a view of the name, which the scan keeps
      boxed.add(line, area.name);
    }
    if (i > 0 && area.name == scan.areas[i - 1].name) repeated.add(area.headerLine, area.name);
  }
  if (fileLines.count > 0) {
    findings.add(true, fileLines.lines.front(),
                 fileLines.counted(" area name looks", " area names look") + " like a file line (" +
                     fileLines.named_with_lines() +
                     "): HEADER or NAMELINE likely takes a file line for the name line");
  }
  if (numbers.count > 0) {
    findings.add(true, numbers.lines.front(),
                 numbers.counted(" area name is", " area names are") +
                     " only a date or a number (" + numbers.named_with_lines() +
                     "): NAMETAG or NAMELEN likely cuts the name, or the name line is "
                     "another line");
  }
  if (boxed.count > 0) {
    findings.add(true, boxed.lines.front(),
                 boxed.counted(" area name ends", " area names end") + " in a box character (" +
                     boxed.named_with_lines() + "): NAMEEND = " + std::string(box) +
                     " would end the names before it");
  }
  if (repeated.count > 0) {
    findings.add(true, repeated.lines.front(),
                 repeated.counted(" area has", " areas have") +
                     (repeated.count == 1 ? " the name of the area before it ("
                                          : " the name of the area before each (") +
                     repeated.named_with_lines() +
                     "): the list repeats its header, page by page, and each page is an area "
                     "of its own");
  }
  findings.flush(report, scan.fileListPath);
}

}  // namespace zenta
