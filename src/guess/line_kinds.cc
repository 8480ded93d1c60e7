#include "guess/line_kinds.h"

#include <algorithm>
#include <unordered_map>

#include "base/text.h"
#include "guess/area_names.h"

namespace zenta {

namespace {
constexpr std::size_t kNameColumns = kDefaultNameWidth;
constexpr int kRecurringText = 2;
constexpr std::size_t kWidestNameGuessed = 64;  // wider names are rare in any list
constexpr int kShareFitting = 75;               // percent of the long lines a width must fit
constexpr int kFewestWideNames = 5;             // fewer lines say nothing about the names' width
constexpr int kNearlyMost = 98;  // percent of the most fitting lines that a narrower width fits

/// A line that begins in column 1 with text after column `column`.
bool begins_with_text_beyond(std::string_view line, std::size_t column) {
  return !line.empty() && static_cast<unsigned char>(line[0]) > 0x20 &&
         stripped_length(line) > column;
}

/// The text of a line up to its first blank.
std::string_view first_word(std::string_view line) {
  return line.substr(0, std::min(line.find_first_of(" \t"), line.size()));
}

/// Prose, whose words a single blank parts ("All areas, sorted by name"), where the
/// fields of a file line with a wide name are padded to their columns.
bool is_prose(std::string_view line) {
  return line.substr(0, stripped_length(line)).find("  ") == std::string_view::npos;
}

/// The wider rule: a blank in column nameWidth+1 and text after it.
bool blank_after_wide_name(std::string_view line, std::size_t nameWidth) {
  return line.size() > nameWidth + 1 && line[nameWidth] == ' ' &&
         skip_blanks(line, nameWidth + 1) < stripped_length(line);
}
}  // namespace

bool looks_like_entry(std::string_view line, std::size_t nameWidth) {
  if (line.size() <= kNameColumns + 1 || static_cast<unsigned char>(line[0]) <= 0x20) return false;
  // A box's side with a centred name in it ("║      Games      ║") is no file name.
  std::size_t firstWord = 1;
  while (firstWord < line.size() && static_cast<unsigned char>(line[firstWord]) > 0x20) ++firstWord;
  if (trailing_box_bar(line.substr(0, firstWord)) == firstWord) return false;
  if (nameWidth > kNameColumns) return blank_after_wide_name(line, nameWidth) && !is_prose(line);
  std::size_t word = 1;
  while (word < line.size() && static_cast<unsigned char>(line[word]) > 0x20) ++word;
  // An 8.3 name padded to its extension ("CARDIAC .MWB") is one name.
  const std::size_t dot = skip_blanks(line, word);
  if (dot > word && dot < kNameColumns && line[dot] == '.') {
    word = dot;
    while (word < line.size() && static_cast<unsigned char>(line[word]) > 0x20) ++word;
  }
  if (word > kNameColumns) return false;
  for (std::size_t i = word; i <= kNameColumns; ++i) {
    if (line[i] != ' ') return false;
  }
  return skip_blanks(line, kNameColumns + 1) < line.size() &&
         stripped_length(line) > kNameColumns + 1;
}

NameWidthGuess guess_name_width(const std::vector<std::string_view>& lines) {
  NameWidthGuess guess;
  // Text that recurs (column titles above every area) is no file line.
  std::unordered_map<std::string_view, int> texts;
  for (const std::string_view line : lines) {
    if (begins_with_text_beyond(line, kNameColumns + 2))
      ++texts[line.substr(0, stripped_length(line))];
  }
  // Nor is a line whose first word begins several others (the header of every area,
  // "directory /pub/games"): each file line has a name of its own.
  std::unordered_map<std::string_view, int> firstWords;
  for (const std::string_view line : lines) {
    if (!line.empty() && static_cast<unsigned char>(line[0]) > 0x20) ++firstWords[first_word(line)];
  }
  std::vector<std::string_view> longLines;
  for (const std::string_view line : lines) {
    if (!begins_with_text_beyond(line, kNameColumns + 2) ||
        texts[line.substr(0, stripped_length(line))] >= kRecurringText)
      continue;
    if (!looks_like_entry(line) && firstWords[first_word(line)] >= kRecurringText) continue;
    if (!looks_like_entry(line) && is_prose(line)) continue;
    if (looks_like_entry(line)) {
      ++guess.shortEntries;
    } else {
      longLines.push_back(line);
    }
  }
  guess.longLines = static_cast<int>(longLines.size());
  if (guess.longLines <= guess.shortEntries || guess.longLines < kFewestWideNames) return guess;
  // The width that most lines fit; of widths that fit nearly as many, the narrowest, where
  // the name field ends (the blanks between later fields fit as well).
  std::vector<int> fitting(kWidestNameGuessed + 1, 0);
  int most = 0;
  for (std::size_t width = kNameColumns + 1; width <= kWidestNameGuessed; ++width) {
    fitting[width] = static_cast<int>(
        std::count_if(longLines.begin(), longLines.end(),
                      [&](std::string_view line) { return blank_after_wide_name(line, width); }));
    most = std::max(most, fitting[width]);
  }
  for (std::size_t width = kNameColumns + 1; width <= kWidestNameGuessed; ++width) {
    if (static_cast<long long>(fitting[width]) * 100 >=
        static_cast<long long>(most) * kNearlyMost) {
      guess.width = width;
      guess.fitting = fitting[width];
      break;
    }
  }
  if (static_cast<long long>(guess.fitting) * 100 <
          static_cast<long long>(guess.longLines) * kShareFitting ||
      guess.fitting <= guess.shortEntries) {
    guess.width = kNameColumns;
    guess.fitting = 0;
  }
  return guess;
}

std::size_t leading_blanks(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

std::vector<LineKind> classify_lines(const std::vector<std::string_view>& lines,
                                     const std::vector<SampleSegment>& segments,
                                     std::size_t nameWidth, int descriptionColumn) {
  std::vector<LineKind> kinds(lines.size(), LineKind::Other);
  std::unordered_map<std::string_view, int> entryTexts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (skip_blanks(line) == line.size()) {
      kinds[i] = LineKind::Empty;
    } else if (looks_like_entry(line, nameWidth) &&
               (descriptionColumn < 2 || nameWidth <= kNameColumns ||
                (static_cast<std::size_t>(descriptionColumn) - 2 < line.size() &&
                 line[static_cast<std::size_t>(descriptionColumn) - 2] == ' '))) {
      kinds[i] = LineKind::Entry;
      ++entryTexts[line.substr(0, stripped_length(line))];
    }
  }
  for (const SampleSegment& segment : segments) {
    for (std::size_t i = segment.firstLine; i < segment.endLine; ++i) {
      const std::string_view line = lines[i];
      if (kinds[i] == LineKind::Entry &&
          entryTexts[line.substr(0, stripped_length(line))] >= kRecurringText) {
        kinds[i] = LineKind::Other;
      } else if (kinds[i] == LineKind::Other && i > segment.firstLine && line[0] == ' ' &&
                 (kinds[i - 1] == LineKind::Entry || kinds[i - 1] == LineKind::Continuation)) {
        kinds[i] = LineKind::Continuation;
      }
    }
  }
  return kinds;
}

}  // namespace zenta
