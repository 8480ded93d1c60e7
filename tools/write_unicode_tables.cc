// Writes the Unicode rules of the search as C++ tables, from the answers of the build
// machine's Unicode library: a cross build, whose target has no such library, reads these.
// usage: write_unicode_tables OUTPUT

#include <cstdio>
#include <utility>
#include <vector>

#include "search/unicode_rules.h"

namespace {

using Runs = std::vector<std::pair<char32_t, char32_t>>;

constexpr char32_t kLastCodePoint = 0x10FFFF;

// Tests each code point up to kLastCodePoint and gathers the hits into ascending runs, both ends
// inclusive.
Runs space_separator_runs() {
  Runs runs;
  for (char32_t c = 0; c <= kLastCodePoint; ++c) {
    if (!zenta::search::unicode::is_space_separator(c)) continue;
    // A hit right after the last run extends it, so 0x2000 to 0x200A become one run; the empty
    // check must come first, as back() needs an element.
    if (!runs.empty() && runs.back().second + 1 == c) {
      runs.back().second = c;
    } else {
      runs.emplace_back(c, c);
    }
  }
  return runs;
}

void write_runs(std::FILE* out, const char* name, const Runs& runs) {
  std::fprintf(out, "constexpr Run %s[] = {\n", name);
  for (const auto& [first, last] : runs)
    std::fprintf(out, "    {0x%X, 0x%X},\n", unsigned(first), unsigned(last));
  std::fprintf(out, "};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  namespace unicode = zenta::search::unicode;
  std::fprintf(out, "// Written by write_unicode_tables at build time; not to be edited.\n\n");
  write_runs(out, "kLetterOrDigitRuns", unicode::letter_or_digit_runs());
  write_runs(out, "kSpaceSeparatorRuns", space_separator_runs());
  // Kept because it is used twice: written out as runs, then walked to build kFoldings, so both
  // tables cover the same code points.
  const Runs folding = unicode::folding_runs();
  write_runs(out, "kFoldingRuns", folding);
  std::fprintf(out, "constexpr Folding kFoldings[] = {\n");
  for (const auto& [first, last] : folding) {
    for (char32_t c = first; c <= last; ++c) {
      // Zeroed for each code point, so places past `length` print as 0: 0xDF, folding to "ss",
      // gives {0xDF, 2, {0x73, 0x73, 0x0}}.
      char32_t folded[3] = {0, 0, 0};
      const std::size_t length = unicode::full_case_folding(c, folded);
      // Such code points get no row, so a row's index does not follow from its offset in the runs.
      if (length == 0) continue;
      std::fprintf(out, "    {0x%X, %zu, {0x%X, 0x%X, 0x%X}},\n", unsigned(c), length,
                   unsigned(folded[0]), unsigned(folded[1]), unsigned(folded[2]));
    }
  }
  std::fprintf(out, "};\n");
  // Closing flushes buffered output, so a late write error can still fail the build step here.
  return std::fclose(out) == 0 ? 0 : 1;
}
