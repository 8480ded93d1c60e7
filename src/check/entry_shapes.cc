#include "check/entry_shapes.h"

#include <algorithm>

#include "base/text.h"
#include "check/text_shapes.h"
#include "reading/line_rules.h"

namespace zenta {

namespace {

/// Distinct line starts kept for the record finding: a list of two-line records shows its
/// second line's start among the first few, so the count stays bounded on any list.
constexpr std::size_t kMostStarts = 1000;

/// How much of an example line a finding shows.
constexpr std::size_t kExampleBytes = 60;

/// Header lines kept for the swallowed header finding: a bound on any list.
constexpr std::size_t kMostSwallowed = 10000;

bool blank_at(std::string_view line, std::int64_t i) {
  return i >= 0 && i < static_cast<std::int64_t>(line.size()) &&
         line[static_cast<std::size_t>(i)] == ' ';
}

bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// The start of a line as the record finding compares it: its first two words, each run of
/// digits in them written as '#', so that "23018 DL" and "7 DL" start alike.
std::string start_of(std::string_view text) {
  std::string start;
  std::size_t i = 0;
  for (int word = 0; word < 2; ++word) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i == text.size()) break;
    if (word > 0) start += ' ';
    for (std::size_t n = 0; i < text.size() && text[i] != ' ' && n < 20; ++i, ++n) {
      if (is_decimal_digit(text[i])) {
        if (start.empty() || start.back() != '#') start += '#';
      } else {
        start += text[i];
      }
    }
    while (i < text.size() && text[i] != ' ') ++i;
  }
  return start;
}

/// True for a text that is only a date, a time or a number: digits with . / - : between
/// them, and at most a size letter at the end ("01-02-97", "12345", "1.2M").
bool is_date_or_number(std::string_view text) {
  if (!text.empty() && (text.back() == 'K' || text.back() == 'M' || text.back() == 'k'))
    text.remove_suffix(1);
  return is_digits_and_separators(text);
}

std::string example_of(std::string_view text) {
  return in_quotes(text.substr(0, std::min(text.size(), kExampleBytes)));
}

}  // namespace

EntryShapes::EntryShapes(const ListLayout& layout, PendingFindings& findings)
    : layout_(layout),
      findings_(findings),
      nameWidth_(entry_name_width(layout)),
      dc_(layout.descriptionColumn),
      lastUntested_(last_untested_read(layout)),
      headerReads_(header_block_reads(layout)) {}

void EntryShapes::begin_area(const AreaRecord& area) {
  area_ = &area;
  ++areas_;
  reads_ = 0;
  entries_ = narrowOnly_ = 0;
  narrowLines_.clear();
  narrowFit_.fill(0);
  entryFit_.fill(0);
  afterEntry_ = false;
  lastEntryStart_.clear();
  swallowed_ = {};
}

void EntryShapes::header_line(const ReadLine& line) {
  if (++reads_ == 1) {
    firstLine_ = line.text;
    return;
  }
  // A header block may repeat its first line's marker (a box's lower edge, a second ruler)
  // or begin its name line with it; another line that starts with HEADER is likely the next
  // area's header, which the block swallows when FILESLINE reaches past the block's end.
  if (starts_with(line.asRead, layout_.header)) {
    if (line.text != firstLine_ && reads_ != layout_.nameLine) {
      note_swallowed({reads_, line.place.line, area_->headerLine});
    } else if (reads_ != layout_.nameLine && !layout_.nameTag.empty()) {
      // A copy of the first line (the same box's top) is a header when a name follows it.
      swallowed_ = {reads_, line.place.line, area_->headerLine};
    }
  } else if (!layout_.trailer.empty() && starts_with(line.asRead, layout_.trailer)) {
    note_swallowed({reads_, line.place.line, area_->headerLine, true});
  }
  look_for_swallowed_name(line);
}

void EntryShapes::look_for_swallowed_name(const ReadLine& line) {
  if (swallowed_.read == 0) return;
  const std::int64_t nameRead =
      swallowed_.read + std::max<std::int64_t>(std::int64_t{layout_.nameLine} - 1, 0);
  if (reads_ < nameRead) return;
  if (reads_ == nameRead && line.text.find(layout_.nameTag) != std::string_view::npos)
    note_swallowed(swallowed_);
  swallowed_ = {};
}

void EntryShapes::note_swallowed(const Swallowed& header) {
  if (swallowedHeaders_.size() >= kMostSwallowed) return;
  swallowedHeaders_.push_back(header);
  ++swallowedAt_[{header.read, header.trailer}];
}

void EntryShapes::header_end() {
  reads_ = headerReads_;
}

void EntryShapes::count_read(const ReadLine& line) {
  ++reads_;
  look_for_swallowed_name(line);
  // The first read is the header line itself only with FILESLINE 1 or less, which the
  // configuration's findings name.
  if (reads_ <= 1 || reads_ > lastUntested_) return;
  const char* marker = nullptr;
  if (starts_with(line.asRead, layout_.header)) {
    marker = "HEADER";
  } else if (!layout_.trailer.empty() && starts_with(line.asRead, layout_.trailer)) {
    marker = "TRAILER";
  }
  if (marker != nullptr)
    untested_marked(line.place.line, reads_, area_->headerLine, marker, "a file line");
}

void EntryShapes::untested_marked(std::int64_t fileLine, std::int64_t read, std::int64_t areaLine,
                                  const char* marker, const char* readAs) {
  // A layout that makes every area's line so gives a finding per area: the first few are
  // named, the rest counted.
  if (++untestedMarked_ > static_cast<std::int64_t>(kLinesNamed)) {
    if (firstUncounted_ == 0) firstUncounted_ = fileLine;
    uncountedReadAs_ |= std::string_view(readAs) == "header text" ? kAsHeaderText : kAsFileLine;
    return;
  }
  const std::string& text = *marker == 'H' ? layout_.header : layout_.trailer;
  findings_.add(true, fileLine,
                "line " + std::to_string(fileLine) + " starts with " + marker + " but is line " +
                    std::to_string(read) + " of the area that begins on line " +
                    std::to_string(areaLine) + ": it is read as " + readAs + " (" + marker + " " +
                    in_quotes(text) + ")");
}

void EntryShapes::entry(const ReadLine& line) {
  count_read(line);
  ++entries_;
  ++allEntries_;
  note_entry_after_entry(line);
  afterEntry_ = true;
  note_name_width(line, true);
  note_description(line);
}

void EntryShapes::continuations(std::int64_t count) {
  reads_ += count;
}

void EntryShapes::other(const ReadLine& line) {
  count_read(line);
  note_line_after_entry(line);
  if (!line.text.empty()) note_name_width(line, false);
}

void EntryShapes::note_line_after_entry(const ReadLine& line) {
  const bool afterEntry = afterEntry_;
  afterEntry_ = false;
  const std::string_view text = line.text;
  if (!afterEntry || skip_blanks(text) == text.size()) return;
  std::string start = start_of(text);
  auto seen = startsAfterEntry_.find(start);
  if (seen == startsAfterEntry_.end()) {
    if (startsAfterEntry_.size() >= kMostStarts) return;
    seen = startsAfterEntry_.emplace(std::move(start), StartSeen{}).first;
    seen->second.firstLine = line.place.line;
    seen->second.example = text;
  }
  ++seen->second.count;
}

void EntryShapes::note_entry_after_entry(const ReadLine& line) {
  std::string start = start_of(line.text);
  // Entries one after another with the same start (DISK01.ZIP, DISK02.ZIP) are no records;
  // nor is a line whose first word is a file name with an extension.
  const std::string_view firstWord = std::string_view(start).substr(0, start.find(' '));
  const bool follows =
      afterEntry_ && start != lastEntryStart_ && firstWord.find('.') == std::string_view::npos;
  auto seen = entryStartsAfterEntry_.find(start);
  if (seen == entryStartsAfterEntry_.end()) {
    if (!follows || entryStartsAfterEntry_.size() >= kMostStarts) {
      lastEntryStart_ = std::move(start);
      return;
    }
    seen = entryStartsAfterEntry_.emplace(std::move(start), StartSeen{}).first;
    seen->second.firstLine = line.place.line;
    seen->second.example = line.text;
  }
  ++seen->second.entries;
  if (follows) ++seen->second.count;
  lastEntryStart_ = seen->first;
}

void EntryShapes::note_name_width(const ReadLine& read, bool isEntry) {
  const std::string_view line = read.asRead;
  if (line.empty() || line[0] == ' ' || line[0] == '\n') return;
  const bool narrowOnly = !isEntry && !blank_at(line, nameWidth_) && blank_at(line, dc_ - 2);
  if (!isEntry && !narrowOnly) return;
  std::array<std::int32_t, kColumns>& fit = isEntry ? entryFit_ : narrowFit_;
  if (narrowOnly) {
    ++narrowOnly_;
    if (narrowLines_.size() < kLinesNamed) narrowLines_.push_back(read.place.line);
  }
  // A wider name must leave the blank before the description column to the fields.
  const std::int64_t last =
      std::min<std::int64_t>({dc_ - 3, kMaxNameWidth, static_cast<std::int64_t>(kColumns) - 1});
  // A NAMEWIDTH too wide for the list may be cured by a narrower one, down to 8.3 names;
  // without the key only wider names are worth a try (a blank inside a long name is no end).
  const std::int64_t first = layout_.nameWidth > 0 ? kDefaultNameWidth : nameWidth_ + 1;
  for (std::int64_t p = first; p <= last; ++p) {
    if (p != nameWidth_ && blank_at(line, p)) ++fit[static_cast<std::size_t>(p)];
  }
}

void EntryShapes::note_description(const ReadLine& line) {
  const std::string_view bytes = line.asRead;
  const std::size_t end = stripped_length(bytes);
  const std::size_t from = static_cast<std::size_t>(dc_ - 1);  // an entry has dc_ >= 3
  if (end <= from || !is_date_or_number(bytes.substr(from, end - from))) return;
  // Where the text of the line begins: its first word that starts with a letter after a
  // blank, past the name and before the description column.
  for (std::int64_t q = nameWidth_ + 1; q <= dc_ - 3; ++q) {
    if (!blank_at(bytes, q - 1) || !is_letter(bytes[static_cast<std::size_t>(q)])) continue;
    ++bareDescriptions_;
    if (bareLines_.size() < kLinesNamed) bareLines_.push_back(line.place.line);
    if (q + 1 < static_cast<std::int64_t>(kColumns))
      ++textColumns_[static_cast<std::size_t>(q + 1)];
    return;
  }
}

void EntryShapes::area_end() {
  if (narrowOnly_ < 2 || narrowOnly_ <= entries_) return;
  std::size_t best = 0;
  for (std::size_t p = 0; p < kColumns; ++p) {
    if (narrowFit_[p] + entryFit_[p] > narrowFit_[best] + entryFit_[best]) best = p;
  }
  // A width that takes only a few of these lines is no cure: the cause lies elsewhere
  // (TAB bytes, say).
  const std::int64_t gained = narrowFit_[best];
  if (2 * gained <= narrowOnly_) return;
  std::string text =
      "area " + in_quotes(area_->name) + ": " + std::to_string(narrowOnly_) +
      " lines have no blank in column " + std::to_string(nameWidth_ + 1) +
      "; NAMEWIDTH = " + std::to_string(best) + " would make " +
      (gained == narrowOnly_ ? std::string("them") : std::to_string(gained) + " of them") +
      " file entries (lines " + line_numbers(narrowLines_, narrowOnly_) + ")";
  const std::int64_t kept = entryFit_[best];
  if (kept < entries_) {
    text += ", and " + std::to_string(entries_ - kept) + " of its " + std::to_string(entries_) +
            " file entries other lines";
  }
  findings_.add(true, area_->headerLine, std::move(text));
}

void EntryShapes::finish() {
  // A line of that kind at the same place of every area's header block belongs to the
  // layout ("Volume label: ..." under "Volume Games"); elsewhere it is a header or the
  // trailer swallowed.
  for (const Swallowed& header : swallowedHeaders_) {
    if (swallowedAt_[{header.read, header.trailer}] < areas_)
      untested_marked(header.line, header.read, header.areaLine,
                      header.trailer ? "TRAILER" : "HEADER", "header text");
  }
  if (untestedMarked_ > static_cast<std::int64_t>(kLinesNamed)) {
    findings_.add(true, firstUncounted_,
                  std::to_string(untestedMarked_ - static_cast<std::int64_t>(kLinesNamed)) +
                      " more lines of header blocks start with HEADER or TRAILER and are read "
                      "as " +
                      (uncountedReadAs_ == kAsFileLine     ? "file lines"
                       : uncountedReadAs_ == kAsHeaderText ? "header text"
                                                           : "file lines or header text"));
  }
  // "Nearly every" entry: nine in ten, of at least three; a second line that is an entry
  // itself does not count among the entries it follows.
  auto report_record = [&](const std::map<std::string, StartSeen>& starts, const char* readAs) {
    const StartSeen* record = nullptr;
    for (const auto& [start, seen] : starts) {
      if (record == nullptr || seen.count > record->count) record = &seen;
    }
    if (record == nullptr) return;
    const std::int64_t firstLines = allEntries_ - record->entries;
    if (record->count < 3 || 10 * record->count < 9 * firstLines) return;
    findings_.add(true, record->firstLine,
                  "the lines after " + std::to_string(record->count) + " of " +
                      std::to_string(firstLines) + " file entries start alike (" +
                      example_of(record->example) +
                      "), as the second line of a record of two lines: each is read as " + readAs +
                      ", apart from its entry");
  };
  report_record(startsAfterEntry_, "an other line");
  report_record(entryStartsAfterEntry_, "a file entry of its own");
  if (bareDescriptions_ >= 3 && 2 * bareDescriptions_ > allEntries_) {
    const auto best = std::max_element(textColumns_.begin(), textColumns_.end());
    findings_.add(
        true, bareLines_.front(),
        std::to_string(bareDescriptions_) + " of " + std::to_string(allEntries_) +
            " file descriptions are only a date or a number, while the text stands "
            "before them in the term (lines " +
            line_numbers(bareLines_, bareDescriptions_) +
            "): DESCRIPTIONCOLUMN = " + std::to_string(dc_) +
            " is likely wrong; DESCRIPTIONCOLUMN = " + std::to_string(best - textColumns_.begin()) +
            " fits, where the text of those lines begins");
  }
}

}  // namespace zenta
