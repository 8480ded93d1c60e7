/*
 * Derives a trailer text from the end of the sample. guess_trailer relies on a finished trial for
 * the last header, goes from there past the last entry and its continuations, and passes the next
 * line with text to trailer_words. Each failed condition returns the default guess, whose empty
 * text means no trailer.
 */
#include "guess/trailer.h"

#include <algorithm>

#include "base/text.h"
#include "guess/header_candidates.h"

namespace zenta {

namespace {
constexpr int kTrailerWords = 3;
constexpr std::size_t kLongestTrailer = 120;  // well within its key line
}  // namespace

std::string trailer_words(std::string_view line) {
  line = line.substr(0, stripped_length(line));
  if (line.empty() || line[0] == ' ') return {};
  std::size_t end = 0;
  int words = 0;
  std::size_t at = 0;
  while (at < line.size() && words < kTrailerWords) {
    std::size_t wordEnd = at;
    while (wordEnd < line.size() && static_cast<unsigned char>(line[wordEnd]) > 0x20) ++wordEnd;
    const std::string_view word = line.substr(at, wordEnd - at);
    if (std::any_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) break;
    // Moves only after a word passes the digit test, so "Total files: 123" gives "Total files:"
    // without the blank before the number, and the loop at the end drops the colon.
    end = wordEnd;
    ++words;
    at = wordEnd;
    while (at < line.size() && line[at] == ' ') ++at;
    if (at < line.size() && static_cast<unsigned char>(line[at]) < 0x20) break;
  }
  std::string_view taken = line.substr(0, std::min(end, kLongestTrailer));
  while (!taken.empty() && (taken.back() == ',' || taken.back() == ';' || taken.back() == ':'))
    taken.remove_suffix(1);
  return std::string(taken);
}

TrailerGuess guess_trailer(const std::vector<std::string_view>& lines,
                           const std::vector<LineKind>& kinds,
                           const std::vector<SampleSegment>& segments, const ListLayout& layout,
                           const TrialResult& trial) {
  TrailerGuess guess;
  if (segments.empty() || !segments.back().atListEnd || trial.headerLines.empty()) return guess;
  const SampleSegment& last = segments.back();
  const std::size_t lastHeader = trial.headerLines.back();
  // Segments do not follow each other in the list, so a header in an earlier one does not show
  // which area the lines here belong to.
  if (lastHeader < last.firstLine) return guess;
  // After the last entry of the list and the lines that continue it.
  std::size_t lastEntry = 0;
  bool seen = false;
  for (std::size_t i = lastHeader; i < last.endLine; ++i) {
    if (kinds[i] == LineKind::Entry) {
      lastEntry = i;
      seen = true;
    }
  }
  if (!seen) return guess;
  std::size_t i = lastEntry + 1;
  while (i < last.endLine && kinds[i] == LineKind::Continuation) ++i;
  while (i < last.endLine && kinds[i] == LineKind::Empty) ++i;
  if (i >= last.endLine || starts_with(lines[i], layout.header)) return guess;
  const std::string words = trailer_words(lines[i]);
  // The count includes lines[i] itself, so 1 means that no other line begins this way.
  if (words.size() < 3 || lines_starting_with(words, lines) != 1) return guess;
  guess.text = words;
  guess.line = i;
  return guess;
}

}  // namespace zenta
