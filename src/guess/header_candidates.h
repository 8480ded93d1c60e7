#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "guess/line_kinds.h"

namespace zenta {

/// A line start that may begin every area header.
struct HeaderCandidate {
  std::string text;
  int lines = 0;        // sample lines that begin with it
  int entryBlocks = 0;  // runs of entries that such a line comes before
};

/// A line start left out because it begins the second line of records of two lines.
struct RecordLine {
  std::string word;      // empty when there was none
  int afterEntries = 0;  // entries that a line with it follows
  int entries = 0;       // entries of the sample
};

/// Line starts shared by several lines that are neither entries nor continuations, each
/// cut back to its natural end (see natural_header), best first by the number of runs of
/// entries they head; at most `limit` of them. A start whose first word follows nearly
/// every entry is left out and named in `record`.
std::vector<HeaderCandidate> header_candidates(const std::vector<std::string_view>& lines,
                                               const std::vector<LineKind>& kinds,
                                               const std::vector<SampleSegment>& segments,
                                               std::size_t limit, RecordLine& record);

/// A shared line start cut to what a person would write: no trailing blanks, a ruler of
/// varying length as its first three bytes, not inside a word that goes on in some line,
/// no last word after a blank that mixes letters with digits or punctuation ("DIR-") or
/// holds only path separators: that begins the name. A cut is kept only when the same
/// sample lines begin with it.
std::string natural_header(std::string_view prefix, const std::vector<std::string_view>& lines);

/// Number of lines that begin with `prefix`.
int lines_starting_with(std::string_view prefix, const std::vector<std::string_view>& lines);

/// True for ASCII letters and digits.
bool is_alnum_byte(char c);

}  // namespace zenta
