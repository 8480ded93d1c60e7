/*
 * Writes findings and the closing summary to one stream and counts them on the way. warning and
 * note each raise their counter and share write; PendingFindings sorts what it holds and passes it
 * on to the same two methods. The helpers at the end shape file text and line numbers for use in a
 * finding.
 */
#include "check/report.h"

#include <algorithm>

#include "base/console.h"

namespace zenta {

void Report::warning(const Place& place, std::string_view text) {
  ++warnings_;
  write(place, "warning", text);
}

void Report::note(const Place& place, std::string_view text) {
  ++notes_;
  write(place, "note", text);
}

void Report::write(const Place& place, const char* kind, std::string_view text) {
  // Progress lines go to standard error and end with an open line; on a terminal the
  // finding would stand at its end.
  end_progress_line();
  // The line number is left out when it is 0: "FILE:7: note: TEXT" against "FILE: note: TEXT".
  std::string line = place.file;
  if (place.line > 0) {
    line += ':';
    line += std::to_string(place.line);
  }
  line += ": ";
  line += kind;
  line += ": ";
  line += text;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fflush(out_);
}

void PendingFindings::flush(Report& report, const std::string& file) {
  std::stable_sort(held_.begin(), held_.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
  for (const Finding& finding : held_) {
    if (finding.warning) {
      report.warning({file, finding.line}, finding.text);
    } else {
      report.note({file, finding.line}, finding.text);
    }
  }
  // The same object may be filled and flushed again, and would otherwise repeat these findings.
  held_.clear();
}

void Report::summary(const Totals& totals) {
  end_progress_line();
  // The casts match %lld on platforms where std::int64_t is long and not long long.
  std::fprintf(out_,
               "%lld warnings, %lld notes; %lld areas in %lld groups, %lld file entries, "
               "%lld continuation lines, %lld other lines\n",
               static_cast<long long>(warnings_), static_cast<long long>(notes_),
               static_cast<long long>(totals.areas), static_cast<long long>(totals.groups),
               static_cast<long long>(totals.fileEntries),
               static_cast<long long>(totals.continuationLines),
               static_cast<long long>(totals.otherLines));
  std::fflush(out_);
}

std::string in_quotes(std::string_view text) {
  std::string result = "\"";
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes
    // without this cast.
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '\t') {
      result += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      // Room for the backslash, 'x', two hex digits and the ending zero.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      result += escape;
    } else {
      result += c;
    }
  }
  result += '"';
  return result;
}

std::string line_numbers(const std::vector<std::int64_t>& lines, std::int64_t total) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(lines[i]);
  }
  if (total > static_cast<std::int64_t>(lines.size())) text += ", ...";
  return text;
}

}  // namespace zenta
