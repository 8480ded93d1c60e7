/*
 * Answers the character questions by binary search in tables compiled into the program, without
 * calling a Unicode library. The searches need the tables sorted by character and the runs free of
 * overlap; the run lists are copies of the tables.
 */
#include <algorithm>
#include <iterator>

#include "search/unicode_rules.h"

namespace zenta::search::unicode {

namespace {

struct Run {
  char32_t first;
  char32_t last;
};

struct Folding {
  char32_t c;
  std::size_t length;
  char32_t folded[3];
};

#include "unicode_tables.inc"

template <std::size_t N>
bool in_runs(const Run (&runs)[N], char32_t c) {
  // Finds the first run that starts after `c`, so only the run before it can hold `c`. With runs
  // 0x30-0x39 and 0x41-0x5A, 0x3A lands on the second, and the first ends too early.
  const Run* run = std::upper_bound(std::begin(runs), std::end(runs), c,
                                    [](char32_t key, const Run& r) { return key < r.first; });
  return run != std::begin(runs) && c <= std::prev(run)->last;
}

template <std::size_t N>
std::vector<std::pair<char32_t, char32_t>> as_pairs(const Run (&runs)[N]) {
  std::vector<std::pair<char32_t, char32_t>> pairs;
  for (const Run& run : runs) pairs.emplace_back(run.first, run.last);
  return pairs;
}

}  // namespace

bool is_letter_or_digit(char32_t c) {
  return in_runs(kLetterOrDigitRuns, c);
}

bool is_space_separator(char32_t c) {
  return in_runs(kSpaceSeparatorRuns, c);
}

std::size_t full_case_folding(char32_t c, char32_t folded[3]) {
  const Folding* found = std::lower_bound(std::begin(kFoldings), std::end(kFoldings), c,
                                          [](const Folding& f, char32_t key) { return f.c < key; });
  // The search stops at the first entry not below `c`, which may belong to a later character.
  if (found == std::end(kFoldings) || found->c != c) return 0;
  std::copy(found->folded, found->folded + found->length, folded);
  return found->length;
}

std::vector<std::pair<char32_t, char32_t>> letter_or_digit_runs() {
  return as_pairs(kLetterOrDigitRuns);
}

std::vector<std::pair<char32_t, char32_t>> folding_runs() {
  return as_pairs(kFoldingRuns);
}

}  // namespace zenta::search::unicode
