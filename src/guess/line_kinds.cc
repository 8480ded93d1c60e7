/*
 * Sorts sampled lines into kinds by their shape alone. A first pass marks blank and entry-shaped
 * lines and counts each entry text over the whole sample; a second walks the segments, demotes
 * entry texts that recur and attaches indented lines to the entry above. The second needs the
 * finished counts, since a text may recur only in a later segment.
 */
#include "guess/line_kinds.h"

#include <unordered_map>

#include "base/text.h"

namespace zenta {

namespace {
constexpr std::size_t kNameColumns = 12;
constexpr int kRecurringText = 2;
}  // namespace

bool looks_like_entry(std::string_view line) {
  if (line.size() <= kNameColumns + 1 || static_cast<unsigned char>(line[0]) <= 0x20) return false;
  std::size_t word = 1;
  while (word < line.size() && static_cast<unsigned char>(line[word]) > 0x20) ++word;
  if (word > kNameColumns) return false;
  // The size test above guarantees that index kNameColumns exists; a word of 12 bytes still needs
  // the blank at index 12.
  for (std::size_t i = word; i <= kNameColumns; ++i) {
    if (line[i] != ' ') return false;
  }
  return skip_blanks(line, kNameColumns + 1) < line.size() &&
         stripped_length(line) > kNameColumns + 1;
}

std::size_t leading_blanks(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && line[n] == ' ') ++n;
  return n;
}

std::vector<LineKind> classify_lines(const std::vector<std::string_view>& lines,
                                     const std::vector<SampleSegment>& segments) {
  std::vector<LineKind> kinds(lines.size(), LineKind::Other);
  std::unordered_map<std::string_view, int> entryTexts;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (skip_blanks(line) == line.size()) {
      kinds[i] = LineKind::Empty;
    } else if (looks_like_entry(line)) {
      kinds[i] = LineKind::Entry;
      ++entryTexts[line.substr(0, stripped_length(line))];
    }
  }
  for (const SampleSegment& segment : segments) {
    for (std::size_t i = segment.firstLine; i < segment.endLine; ++i) {
      const std::string_view line = lines[i];
      if (kinds[i] == LineKind::Entry &&
          entryTexts[line.substr(0, stripped_length(line))] >= kRecurringText) {
        // Settled before the next line looks back at kinds[i - 1], so indented text under a
        // repeated title stays Other.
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
