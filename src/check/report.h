#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zenta {

/// Where a finding stands: a file and a line of it (0 when no line fits).
struct Place {
  std::string file;
  std::int64_t line = 0;
};

/// The report of /check: one finding per line, compiler style, "FILE:LINE: warning: TEXT"
/// or "FILE:LINE: note: TEXT" ("FILE: ..." where no line fits), then one summary line.
/// Findings are written as they are found, so that a fatal error that ends the run comes
/// after everything found before it.
class Report {
 public:
  explicit Report(std::FILE* out) : out_(out) {}

  void warning(const Place& place, std::string_view text);
  void note(const Place& place, std::string_view text);

  std::int64_t warnings() const { return warnings_; }
  std::int64_t notes() const { return notes_; }

  /// What the summary line counts besides the findings.
  struct Totals {
    std::int64_t areas = 0;
    std::int64_t groups = 0;
    std::int64_t fileEntries = 0;
    std::int64_t continuationLines = 0;
    std::int64_t otherLines = 0;
  };

  /// "N warnings, N notes; N areas in N groups, N file entries, N continuation lines,
  /// N other lines".
  void summary(const Totals& totals);

 private:
  void write(const Place& place, const char* kind, std::string_view text);

  std::FILE* out_;
  std::int64_t warnings_ = 0;
  std::int64_t notes_ = 0;
};

/// Findings held back and then written in line order, for a check that finds them out of
/// order (line by line, then what needs the whole file).
class PendingFindings {
 public:
  void add(bool warning, std::int64_t line, std::string text) {
    held_.push_back({line, warning, std::move(text)});
  }
  /// Writes the held findings as places in `file`, in line order (equal lines in the order
  /// found), and forgets them.
  void flush(Report& report, const std::string& file);

 private:
  struct Finding {
    std::int64_t line;
    bool warning;
    std::string text;
  };
  std::vector<Finding> held_;
};

/// A text from a file, in double quotes, with its control bytes written as "\t" or "\xNN" so
/// that a finding stays on one line; other bytes, backslashes and quotes included, are kept
/// as they are (area names are often DOS paths).
std::string in_quotes(std::string_view text);

/// "3, 4, 9" for the first few line numbers of a finding, with ", ..." when `total` is more.
std::string line_numbers(const std::vector<std::int64_t>& lines, std::int64_t total);

/// How many lines a finding names before it only counts the rest.
inline constexpr std::size_t kLinesNamed = 5;

}  // namespace zenta
