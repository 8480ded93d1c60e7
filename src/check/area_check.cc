/*
 * Turns the lines of each area into findings on the file list and counts the lines of its IPF
 * page. begin_area resets the counters of an area, the callbacks of the reading fill them, and
 * area_end makes findings of them and adds them to the totals of the list. Each entry_description
 * belongs to the entry_term before it. finish needs the counts of the whole list, so it runs last
 * and reads some areas a second time. Findings collect in pending_ until finish or a reading error
 * flushes them to the report.
 */
#include "check/area_check.h"

#include <algorithm>

#include "base/fatal.h"
#include "base/text.h"
#include "reading/line_rules.h"

namespace zenta {

namespace {

// The first escaped length that is too long: 256 bytes still pass, 257 are reported.
constexpr std::size_t kLineLimit = 257;

}  // namespace

// The report, layout, options and path are kept by reference and must outlive this object. Without
// rules, rules_ holds empty functions; inBook_ then stays false for every area, so they are not
// called. With 12-byte names (8.3) the first sensible column is 12 + 3 = 15.
AreaCheck::AreaCheck(Report& report, const ListLayout& layout, const BookOptions& options,
                     const std::string& fileListPath, const IpfRules* rules)
    : report_(report),
      layout_(layout),
      options_(options),
      path_(fileListPath),
      ipfBook_(rules != nullptr),
      rules_(rules != nullptr ? *rules : IpfRules()),
      nameWidth_(static_cast<std::size_t>(entry_name_width(layout))),
      firstSensibleColumn_(nameWidth_ + 3),
      shapes_(layout, pending_) {}

void AreaCheck::end_reading(int code, const std::string& message) {
  flush();  // what was found before the error
  // The message goes through "%s" so that a percent sign in it is not read as a format.
  fatal_exit(code, "%s", message.c_str());
}

void AreaCheck::begin_area(const AreaRecord& area) {
  area_ = &area;
  shapes_.begin_area(area);
  inBook_ = ipfBook_ && !(options_.omitUndefined && area.group == kUndefinedGroup);
  entries_ = continuations_ = others_ = 0;
  cutDescriptions_ = 0;
  tooLong_ = 0;
  cutLines_.clear();
  column_ = ColumnStats();
  if (!inBook_) return;
  pageLines_ = 0;
  // Only the first area of a group in the book checks the group's name; spellings that differ in
  // the case of a-z alone count as one group.
  if (groupsSeen_.insert(folded_case(area.group)).second) {
    if (escaped_length(area.group) >= kLineLimit)
      add(true, area.headerLine,
          "the group name " + in_quotes(area.group) +
              " is too long once escaped for IPF (256 bytes at most): the run would end with "
              "error 26");
  }
  // Heading, group line and index entry; the header block opened; the header block closed
  // and the definition list opened; the list closed at the page's end.
  pageLines_ += 4 + 2 + 1 + 1;
  if (escaped_length(area.name) >= kLineLimit)
    add(true, area.headerLine,
        "the area name " + in_quotes(area.name) +
            " is too long once escaped for IPF (256 bytes at most): the run would end with "
            "error 26");
}

void AreaCheck::check_escaped(const ReadLine& line, std::string_view text, const char* what) {
  if (!inBook_) return;
  // Each '&' or '.' adds 4 bytes and each ':' adds 6, so a text of 250 bytes with two colons comes
  // to 262 and is reported.
  const std::size_t escaped = escaped_length(text);
  if (escaped < kLineLimit) return;
  // A list can hold any number of such lines: the first few are named, the rest counted.
  if (++tooLong_ > static_cast<std::int64_t>(kLinesNamed)) return;
  add(true, line.place.line,
      std::string("this ") + what + " is " + std::to_string(escaped) +
          " bytes long once escaped for IPF (256 at most): the run would end with error 26");
}

void AreaCheck::header_line(const ReadLine& line) {
  shapes_.header_line(line);
  check_escaped(line, line.text, "header line");
  if (inBook_) pageLines_ += 1;
}

void AreaCheck::header_end() {
  shapes_.header_end();
  firstBodyLine_ = true;
}

void AreaCheck::look_at_first_body_line(const ReadLine& line) {
  if (!firstBodyLine_) return;
  // Cleared even when the line is empty, so only the line right after the header is judged and a
  // ruler further down is not.
  firstBodyLine_ = false;
  ++areasWithBody_;
  // A ruler of '-', '=' or the like, or of box bytes, under the column titles: with
  // FILESLINE one too small it is taken for the first line of the files.
  if (line.text.empty()) return;
  const bool ruler = std::all_of(line.text.begin(), line.text.end(), [](char c) {
    return std::string_view(" -=_*~+|.").find(c) != std::string_view::npos ||
           static_cast<unsigned char>(c) >= 0x80;
  });
  if (!ruler) return;
  if (rulerLines_.size() < kLinesNamed) rulerLines_.push_back(line.place.line);
  ++rulerAreas_;
}

void AreaCheck::entry_term(const ReadLine& line, std::string_view term) {
  look_at_first_body_line(line);
  shapes_.entry(line);
  ++entries_;
  // entry_description is given no line number, so its findings use this one.
  entryLine_ = line.place.line;
  check_escaped(line, term, "file name and fields");
  note_candidate(line, true);
  if (inBook_) pageLines_ += 1;
}

void AreaCheck::entry_description(std::string_view description, std::int64_t continuationLines) {
  continuations_ += continuationLines;
  shapes_.continuations(continuationLines);
  if (!inBook_) return;
  // The description buffer holds at least this much for the description; it may hold more
  // when a longer one came before it in the book.
  const std::size_t capacity = static_cast<std::size_t>(
      rules_.descriptionCapacity(static_cast<std::int64_t>(description.size())));
  // escape_to writes without a bound, so the buffer must first have the exact escaped length.
  escaped_.resize(escaped_length(description));
  escape_to(description, escaped_.data());
  if (escaped_.size() >= capacity) {
    add(true, entryLine_,
        "this description is " + std::to_string(escaped_.size()) +
            " bytes long once escaped for IPF, too long for its buffer of " +
            std::to_string(capacity) + " bytes: the run can end with error 26");
  }
  const std::int64_t pieces = rules_.definitions(escaped_);
  // entry_term has already counted one line, so an entry with one definition makes 2 lines in all,
  // and one with three makes 1 + 5 = 6.
  pageLines_ += 2 * pieces - 1;
  if (pieces > 1) {
    ++cutDescriptions_;
    if (cutLines_.size() < kLinesNamed) cutLines_.push_back(entryLine_);
  }
}

void AreaCheck::other_line(const ReadLine& line) {
  look_at_first_body_line(line);
  shapes_.other(line);
  // An empty line has ended the wait for the first body line and has reached shapes_, but it is
  // not counted as an other line and adds nothing to the page.
  if (line.text.empty()) return;
  ++others_;
  check_escaped(line, line.text, "line");
  note_candidate(line, false);
  if (inBook_) pageLines_ += 2;
}

// Works on the bytes as read, which is_file_entry judges too. A blank at byte p means that
// description column p + 2 would make the line an entry, provided that a blank also follows the
// name. A line without that blank still counts as a candidate, so it weighs against every column.
// With 12-byte names p starts at 13, which stands for column 15.
void AreaCheck::note_candidate(const ReadLine& line, bool isEntry) {
  const std::string_view bytes = line.asRead;
  if (bytes.empty() || bytes[0] == ' ' || bytes[0] == '\n') return;
  ++column_.candidates;
  if (isEntry) ++column_.entries;
  ++allCandidates_;
  if (bytes.size() <= nameWidth_ || bytes[nameWidth_] != ' ') return;
  for (std::size_t p = firstSensibleColumn_ - 2; p < bytes.size() && p < kColumns; ++p) {
    if (bytes[p] != ' ') continue;
    ++column_.entriesAt[p];
    ++allEntriesAt_[p];
  }
}

/// Collects the first few lines of an area that a description column makes file entries
/// but the configured one does not.
class AreaCheck::GainedLines : public AreaSink {
 public:
  GainedLines(std::int64_t column, std::int64_t configured, std::int64_t nameWidth)
      : column_(column), configured_(configured), nameWidth_(nameWidth) {}
  void header_line(const ReadLine&) override {}
  void header_end() override {}
  void entry_term(const ReadLine& line, std::string_view) override { look_at(line); }
  void entry_description(std::string_view, std::int64_t) override {}
  void other_line(const ReadLine& line) override { look_at(line); }
  void area_end(AreaEnd, const LinePlace&) override {}
  std::vector<std::int64_t> lines;
  std::int64_t count = 0;

 private:
  void look_at(const ReadLine& line) {
    if (!is_file_entry(line.asRead, column_, nameWidth_) ||
        is_file_entry(line.asRead, configured_, nameWidth_))
      return;
    // count takes in all such lines, while the vector keeps only the first few to be named in the
    // message.
    ++count;
    if (lines.size() < kLinesNamed) lines.push_back(line.place.line);
  }
  const std::int64_t column_;
  const std::int64_t configured_;
  const std::int64_t nameWidth_;
};

void AreaCheck::finish(AreaReader& reader) {
  // More than half is needed: 3 of 5 areas are reported (6 > 5), 2 of 4 are not. Without any ruler
  // the test fails, so front() is not reached with an empty vector.
  if (2 * rulerAreas_ > areasWithBody_) {
    add(true, rulerLines_.front(),
        "in " + std::to_string(rulerAreas_) + " of " + std::to_string(areasWithBody_) +
            " areas the first line after the header is a ruler (lines " +
            line_numbers(rulerLines_, rulerAreas_) +
            "): it looks like a part of the header, which FILESLINE = " +
            std::to_string(std::int64_t{layout_.filesLine} + 1) + " would make it");
  }
  // The column that makes most lines of the whole list entries: the rightmost that makes
  // more than half of them entries is where their descriptions most likely begin (further
  // left lie the fields before it, further right blanks only by chance).
  std::int64_t column = 0;
  // The decrement in the test makes the body run from byte 255 down to firstSensibleColumn_ - 2
  // inclusive, so the first hit is the rightmost. With 100 candidates, 51 blanks at byte 31 are
  // enough to choose column 33. column stays 0 when no byte qualifies.
  for (std::size_t p = kColumns; p-- > firstSensibleColumn_ - 2;) {
    if (2 * allEntriesAt_[p] > allCandidates_) {
      column = static_cast<std::int64_t>(p) + 2;
      break;
    }
  }
  if (column != 0 && column != layout_.descriptionColumn) {
    for (const ColumnStats& stats : fewEntries_) {
      const std::int64_t gained = stats.entriesAt[static_cast<std::size_t>(column - 2)];
      // The column must also make entries of more than half of this area's own candidates; an area
      // where it would not help gets no finding.
      if (2 * gained <= stats.candidates) continue;
      GainedLines sink(column, layout_.descriptionColumn, static_cast<std::int64_t>(nameWidth_));
      // A sink of its own takes the second reading, so the counts and totals of this object stay
      // as they are. The area records must still exist here, as fewEntries_ holds pointers to
      // them.
      reader.read(*stats.area, sink);
      add(true, stats.area->headerLine,
          "area " + in_quotes(stats.area->name) + ": only " + std::to_string(stats.entries) +
              " of its " + std::to_string(stats.candidates) +
              " lines that could be file entries is read as one; DESCRIPTIONCOLUMN = " +
              std::to_string(column) + " would make " + std::to_string(gained) +
              " of them file entries (lines " + line_numbers(sink.lines, sink.count) + ")");
    }
  }
  // shapes_ was given pending_ as well, so it finishes before the flush.
  shapes_.finish();
  flush();
}

void AreaCheck::add(bool warning, std::int64_t line, std::string text) {
  pending_.add(warning, line, std::move(text));
}

void AreaCheck::flush() {
  pending_.flush(report_, path_);
}

void AreaCheck::area_end(AreaEnd, const LinePlace&) {
  const AreaRecord& area = *area_;
  shapes_.area_end();
  // For example, 3 header lines, 2 entries of one definition each and 1 other line with text come
  // to 8 + 3 + 4 + 2 = 17 lines.
  if (inBook_) pageLinesAt_[area.headerOffset] = pageLines_;
  totals_.fileEntries += entries_;
  totals_.continuationLines += continuations_;
  totals_.otherLines += others_;
  add(false, area.headerLine,
      "area " + in_quotes(area.name) + " in group " + in_quotes(area.group) + ": " +
          std::to_string(entries_) + " file entries, " + std::to_string(continuations_) +
          " continuation lines, " + std::to_string(others_) + " other lines");
  if (area.group == kUndefinedGroup) {
    add(false, area.headerLine,
        "area " + in_quotes(area.name) + " is named in no group and goes to " + kUndefinedGroup +
            (options_.omitUndefined ? ", which /nu leaves out of the book" : ""));
  }
  if (tooLong_ > static_cast<std::int64_t>(kLinesNamed)) {
    add(true, area.headerLine,
        "area " + in_quotes(area.name) + ": " +
            std::to_string(tooLong_ - static_cast<std::int64_t>(kLinesNamed)) +
            " more lines are too long once escaped for IPF: the run would end with error 26");
  }
  if (entries_ == 0)
    add(true, area.headerLine, "area " + in_quotes(area.name) + " has no file entry");
  // 3 entries among 10 candidates are few, 5 are not; an area without candidates is not kept, as 0
  // < 0 is false. The copy saves the counts per column, which begin_area clears for the next area.
  if (2 * column_.entries < column_.candidates) {
    column_.area = &area;
    fewEntries_.push_back(column_);
  }
  if (cutDescriptions_ > 0) {
    add(false, area.headerLine,
        "area " + in_quotes(area.name) + ": " + std::to_string(cutDescriptions_) +
            (cutDescriptions_ == 1 ? " description is" : " descriptions are") +
            " longer than 253 bytes once escaped and cut into several definitions "
            "(lines " +
            line_numbers(cutLines_, cutDescriptions_) + ")");
  }
}

}  // namespace zenta
