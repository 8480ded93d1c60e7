#include "guess/header_candidates.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "base/text.h"

namespace zenta {

namespace {
constexpr std::size_t kLongestHeader = 120;
constexpr std::size_t kRulerKept = 3;
constexpr int kMostEntryStarts = 2;  // a header may begin a few entry-shaped lines, no more
constexpr int kOthersPerContinuation = 4;
constexpr std::size_t kMostHeaderIndent = 4;  // blanks before an indented header's word
constexpr std::size_t kLookedAtPerKept = 4;
constexpr long long kNearlyEveryTenths = 8;  // "nearly every entry": eight in ten

/// The part of a line a header may be made of: up to its first control byte, at most
/// kLongestHeader bytes, without trailing blanks.
std::string_view header_part(std::string_view line) {
  std::size_t n = 0;
  while (n < line.size() && n < kLongestHeader && static_cast<unsigned char>(line[n]) >= 0x20) ++n;
  while (n > 0 && line[n - 1] == ' ') --n;
  return line.substr(0, n);
}

/// The start of a text up to the first blank after its first word.
std::string_view first_word(std::string_view text) {
  const std::size_t begin = skip_blanks(text);
  const std::size_t end = text.find(' ', begin);
  return text.substr(0, end);
}

/// True when the text, after a few blanks, begins with a word of two letters or more
/// ("Area" of " Area 2 - Games"), as a header may and the text of a description may too.
bool begins_with_word(std::string_view text) {
  const std::size_t begin = skip_blanks(text);
  if (begin > kMostHeaderIndent) return false;
  std::size_t n = begin;
  while (n < text.size() &&
         ((text[n] >= 'A' && text[n] <= 'Z') || (text[n] >= 'a' && text[n] <= 'z')))
    ++n;
  return n - begin >= 2;
}

std::size_t common_prefix(std::string_view a, std::string_view b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}
}  // namespace

bool is_alnum_byte(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

int lines_starting_with(std::string_view prefix, const std::vector<std::string_view>& lines) {
  int n = 0;
  for (const std::string_view line : lines) n += starts_with(line, prefix) ? 1 : 0;
  return n;
}

std::string natural_header(std::string_view prefix, const std::vector<std::string_view>& lines) {
  std::string_view text = header_part(prefix);
  const int hits = lines_starting_with(text, lines);
  auto same_lines = [&](std::string_view cut) {
    return !cut.empty() && lines_starting_with(cut, lines) == hits;
  };
  // A ruler whose length follows the text it frames: three of its bytes say as much.
  if (text.size() > kRulerKept && !is_alnum_byte(text.back())) {
    std::size_t run = text.size() - 1;
    while (run > 0 && text[run - 1] == text.back()) --run;
    if (text.size() - run > kRulerKept) {
      bool varies = false;
      for (const std::string_view line : lines) {
        if (starts_with(line, text) && line.size() > text.size() &&
            line[text.size()] == text.back())
          varies = true;
      }
      const std::string_view cut = text.substr(0, run + kRulerKept);
      if (varies && same_lines(cut)) text = cut;
    }
  }
  // Not inside a word that goes on in some line ("Area 1" of "Area 1" and "Area 12").
  if (!text.empty() && is_alnum_byte(text.back())) {
    bool goesOn = false;
    for (const std::string_view line : lines) {
      if (starts_with(line, text) && line.size() > text.size() && is_alnum_byte(line[text.size()]))
        goesOn = true;
    }
    std::string_view cut = text;
    while (!cut.empty() && is_alnum_byte(cut.back())) cut.remove_suffix(1);
    while (!cut.empty() && cut.back() == ' ') cut.remove_suffix(1);
    if (goesOn && same_lines(cut)) text = cut;
  }
  // Text after a blank may be the start of a name rather than part of the marker.
  const std::size_t firstWord = text.find_first_not_of(' ');
  const std::size_t lastBlank = text.rfind(' ');
  if (firstWord != std::string_view::npos && lastBlank != std::string_view::npos &&
      lastBlank > firstWord) {
    const std::string_view word = text.substr(lastBlank + 1);
    std::string_view cut = text.substr(0, lastBlank);
    while (!cut.empty() && cut.back() == ' ') cut.remove_suffix(1);
    const bool pathStart = !word.empty() && word.find_first_not_of("\\/") == std::string_view::npos;
    // A word of letters alone ("File area") is part of the marker; one with digits or
    // punctuation ("DIR-" of "DIR-3") begins what differs from area to area.
    const bool nameStart = std::any_of(word.begin(), word.end(), is_alnum_byte) &&
                           !std::all_of(word.begin(), word.end(), [](char c) {
                             return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                           });
    if ((pathStart || nameStart) && same_lines(cut)) text = cut;
  }
  return std::string(text);
}

namespace {

/// The candidates, with the indented lines that follow entries and come before more of
/// them (`indentedStarts`) among the starts or not.
std::vector<HeaderCandidate> find_candidates(const std::vector<std::string_view>& lines,
                                             const std::vector<LineKind>& kinds,
                                             const std::vector<SampleSegment>& segments,
                                             std::size_t limit, RecordLine& record,
                                             bool indentedStarts) {
  // Every other line with the run of entries that comes after it.
  struct Start {
    std::string_view text;
    int nextBlock;
  };
  std::vector<Start> starts;
  std::vector<std::string_view> entries;
  int block = 0;
  for (const SampleSegment& segment : segments) {
    std::vector<std::size_t> waiting;
    bool inBlock = false;
    for (std::size_t i = segment.firstLine; i < segment.endLine; ++i) {
      const LineKind kind = kinds[i];
      if (kind == LineKind::Entry) {
        entries.push_back(lines[i]);
        if (!inBlock) {
          ++block;
          for (const std::size_t w : waiting) starts.push_back({header_part(lines[w]), block});
          waiting.clear();
        }
        inBlock = true;
      } else if (kind != LineKind::Continuation) {
        inBlock = false;
        if (kind == LineKind::Other && !header_part(lines[i]).empty()) waiting.push_back(i);
      } else if (indentedStarts && i + 1 < segment.endLine && kinds[i + 1] == LineKind::Entry &&
                 begins_with_word(lines[i])) {
        // An indented header right after the last entry of an area (" Area 2 - Games")
        // reads as a continuation line; it may head the entries that follow it all the
        // same, which the trials tell.
        starts.push_back({header_part(lines[i]), block + 1});
        inBlock = false;
      }
    }
    for (const std::size_t w : waiting) starts.push_back({header_part(lines[w]), 0});
  }
  std::sort(starts.begin(), starts.end(),
            [](const Start& a, const Start& b) { return a.text < b.text; });
  std::sort(entries.begin(), entries.end());

  // A prefix shared by two neighbours in sorted order; the lines with it are a range.
  std::unordered_set<std::string_view> seen;
  std::vector<HeaderCandidate> found;
  for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
    const std::size_t shared = common_prefix(starts[i].text, starts[i + 1].text);
    const std::string_view prefix = header_part(starts[i].text.substr(0, shared));
    if (prefix.empty() || !seen.insert(prefix).second) continue;
    const auto begin = std::lower_bound(
        starts.begin(), starts.end(), prefix,
        [](const Start& s, std::string_view p) { return s.text.substr(0, p.size()) < p; });
    std::unordered_set<int> blocks;
    int count = 0;
    for (auto it = begin; it != starts.end() && starts_with(it->text, prefix); ++it) {
      ++count;
      if (it->nextBlock != 0) blocks.insert(it->nextBlock);
    }
    const auto entry = std::lower_bound(
        entries.begin(), entries.end(), prefix,
        [](std::string_view e, std::string_view p) { return e.substr(0, p.size()) < p; });
    int entryStarts = 0;
    for (auto it = entry; it != entries.end() && starts_with(*it, prefix); ++it) {
      if (++entryStarts > kMostEntryStarts) break;
    }
    if (entryStarts > kMostEntryStarts || blocks.empty()) continue;
    found.push_back({std::string(prefix), count, static_cast<int>(blocks.size())});
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const HeaderCandidate& a, const HeaderCandidate& b) {
                     return a.entryBlocks > b.entryBlocks;
                   });
  // Cut each to its natural end and keep the first of each text.
  std::vector<HeaderCandidate> best;
  std::unordered_set<std::string> kept;
  const long long entryLines = std::count(kinds.begin(), kinds.end(), LineKind::Entry);
  // Looking at each costs a pass over the sample: only the first few are looked at.
  const std::size_t looked = std::min(found.size(), limit * kLookedAtPerKept);
  for (std::size_t f = 0; f < looked && best.size() < limit; ++f) {
    HeaderCandidate& candidate = found[f];
    candidate.text = natural_header(candidate.text, lines);
    if (candidate.text.empty() || !kept.insert(candidate.text).second) continue;
    // A number without a word ("04") begins the lines of a numbered catalog, not areas.
    if (std::any_of(candidate.text.begin(), candidate.text.end(),
                    [](char c) { return c >= '0' && c <= '9'; }) &&
        !std::any_of(candidate.text.begin(), candidate.text.end(),
                     [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
      continue;
    // A start that indented lines after entries share begins descriptions, not areas.
    // A first word that follows nearly every entry, the last one of an area too, begins
    // the second line of a record of two lines ("Dwnlds: 6  DL Time ..."), and so does
    // every longer start: a header comes before the entries of its area instead.
    const std::string_view word = first_word(candidate.text);
    int afterEntries = 0;   // lines with that word right after an entry and its continuations
    int beforeEntries = 0;  // lines with that word right before an entry
    int others = 0;
    int continuations = 0;
    int continuationsBeforeEntries = 0;  // continuation lines that an entry follows
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!starts_with(lines[i], word)) continue;
      if (i > 0 && (kinds[i - 1] == LineKind::Entry || kinds[i - 1] == LineKind::Continuation))
        ++afterEntries;
      if (i + 1 < lines.size() && kinds[i + 1] == LineKind::Entry) ++beforeEntries;
      if (!starts_with(lines[i], candidate.text)) continue;
      if (kinds[i] == LineKind::Continuation) {
        ++continuations;
        if (i + 1 < lines.size() && kinds[i + 1] == LineKind::Entry) ++continuationsBeforeEntries;
      }
      if (kinds[i] == LineKind::Other) ++others;
    }
    if (continuations * kOthersPerContinuation > others &&
        !(indentedStarts && begins_with_word(candidate.text) &&
          continuationsBeforeEntries == continuations))
      continue;
    if (afterEntries * 10LL >= entryLines * kNearlyEveryTenths && afterEntries > beforeEntries) {
      if (record.word.empty())
        record = {std::string(word), afterEntries, static_cast<int>(entryLines)};
      continue;
    }
    candidate.lines = lines_starting_with(candidate.text, lines);
    best.push_back(std::move(candidate));
  }
  return best;
}

}  // namespace

std::vector<HeaderCandidate> header_candidates(const std::vector<std::string_view>& lines,
                                               const std::vector<LineKind>& kinds,
                                               const std::vector<SampleSegment>& segments,
                                               std::size_t limit, RecordLine& record) {
  std::vector<HeaderCandidate> found =
      find_candidates(lines, kinds, segments, limit, record, false);
  // Only where no other start heads entries: an indented header after an area's last
  // entry (" Area 2 - Games") reads as a continuation line, and so does much text.
  if (found.empty()) found = find_candidates(lines, kinds, segments, limit, record, true);
  return found;
}

}  // namespace zenta
