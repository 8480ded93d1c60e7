#include "base/compare_natural.h"

#include "base/text.h"

namespace zenta {

namespace {

bool digit_at(std::string_view text, std::size_t at) {
  return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

/// The byte as compare_nocase sees it: a-z folded to A-Z, signed, 0 past the end.
signed char folded_at(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  unsigned char c = static_cast<unsigned char>(text[at]);
  if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 0x20);
  return static_cast<signed char>(c);
}

/// Where the digit run that starts at `at` ends, and where its value's digits begin.
struct DigitRun {
  std::size_t significant;
  std::size_t end;
};

DigitRun digit_run(std::string_view text, std::size_t at) {
  std::size_t significant = at;
  while (significant < text.size() && text[significant] == '0') ++significant;
  std::size_t end = significant;
  while (digit_at(text, end)) ++end;
  return {significant, end};
}

/// Compares two digit runs by value without converting them, so any length works.
int compare_runs(std::string_view a, DigitRun x, std::string_view b, DigitRun y) {
  const std::size_t lengthA = x.end - x.significant;
  const std::size_t lengthB = y.end - y.significant;
  if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
  const int digits = a.substr(x.significant, lengthA).compare(b.substr(y.significant, lengthB));
  return digits < 0 ? -1 : digits > 0 ? 1 : 0;
}

}  // namespace

int compare_natural(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  for (;;) {
    // A digit here in both names starts a run in both: a run is always taken whole.
    if (digit_at(a, i) && digit_at(b, j)) {
      const DigitRun x = digit_run(a, i);
      const DigitRun y = digit_run(b, j);
      if (const int byValue = compare_runs(a, x, b, y); byValue != 0) return byValue;
      i = x.end;
      j = y.end;
      continue;
    }
    const signed char x = folded_at(a, i);
    const signed char y = folded_at(b, j);
    if (x != y) return x - y;
    if (x == 0) break;
    ++i;
    ++j;
  }
  return compare_nocase(a, b);
}

}  // namespace zenta
