#include "search/words.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>

#include "search/unicode_tables.h"

namespace zenta::search {

static_assert(kMaxFoldedBytes >= unicode::kMaxFoldedChars * 4);

namespace {

// The characters of some runs below `End` as one bit each, set from the generated runs once:
// a look-up takes a few instructions where a search of the runs took a dozen steps.
template <char32_t End>
class RunBits {
 public:
  static constexpr char32_t kEnd = End;

  RunBits(const unicode::CodeRun* runs, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      for (char32_t c = runs[i].first; c <= runs[i].last && c < End; ++c) bits_.set(c);
    }
  }
  bool has(char32_t c) const { return c < End && bits_.test(c); }

 private:
  std::bitset<End> bits_;
};

// The nonspacing marks of the Basic Multilingual Plane (8 KiB), where the signs and
// punctuation that follow words in most texts are asked about; the rarer ones above it are
// searched for in the runs.
using BasicMarks = RunBits<0x10000>;

}  // namespace

bool is_word_char(char32_t c) {
  static const RunBits<0x110000> words(unicode::kWordRuns, unicode::kWordRunCount);
  return words.has(c);
}

bool is_word_mark(char32_t c) {
  if (c < BasicMarks::kEnd) {
    static const BasicMarks marks(unicode::kMarkRuns, unicode::kMarkRunCount);
    return marks.has(c);
  }
  const unicode::CodeRun* const end = unicode::kMarkRuns + unicode::kMarkRunCount;
  const unicode::CodeRun* const run = std::lower_bound(
      unicode::kMarkRuns, end, c,
      [](const unicode::CodeRun& entry, char32_t code) { return entry.last < code; });
  return run != end && run->first <= c;
}

bool is_query_blank(char32_t c) {
  switch (c) {
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case 0x2028:
    case 0x2029:
    case 0xFEFF:
      return true;
    default:
      return std::any_of(
          unicode::kBlankRuns, unicode::kBlankRuns + unicode::kBlankRunCount,
          [c](const unicode::CodeRun& run) { return run.first <= c && c <= run.last; });
  }
}

std::string_view term_head(std::string_view term) {
  // Printable ASCII other than the space is never a blank: it is passed over at once.
  std::size_t at = 0;
  while (at < term.size() && static_cast<unsigned char>(term[at]) - 0x21u < 0x5Fu) ++at;
  while (at < term.size()) {
    const std::size_t start = at;
    const auto byte = static_cast<unsigned char>(term[at]);
    const char32_t c = byte < 0x80 ? term[at++] : next_code_point(term, at);
    if (is_query_blank(c)) return term.substr(0, start);
  }
  return term;
}

char* put_folded_by_table(char* out, char32_t c) {
  const unicode::Folding* const end = unicode::kFoldings + unicode::kFoldingCount;
  const unicode::Folding* const folding = std::lower_bound(
      unicode::kFoldings, end, c,
      [](const unicode::Folding& entry, char32_t code) { return entry.from < code; });
  if (folding == end || folding->from != c) return put_utf8(out, c);
  for (std::size_t i = 0; i < folding->size; ++i) out = put_utf8(out, folding->to[i]);
  return out;
}

namespace {

// The foldings of the characters of two bytes in UTF-8 (U+0080 to U+07FF: the accented Latin,
// Greek and Cyrillic letters of most lists), looked up in the table once, when the first is
// needed, and then copied whole.
class TwoByteFoldings {
 public:
  static constexpr char32_t kFirst = 0x80;
  static constexpr char32_t kEnd = 0x800;

  TwoByteFoldings() {
    for (char32_t c = kFirst; c < kEnd; ++c) {
      Folding& folding = of_[c - kFirst];
      folding.size =
          static_cast<std::uint8_t>(put_folded_by_table(folding.bytes, c) - folding.bytes);
    }
  }

  char* put(char* out, char32_t c) const {
    const Folding& folding = of_[c - kFirst];
    std::memcpy(out, folding.bytes, kMaxFoldedBytes);  // the caller has room for that many
    return out + folding.size;
  }

 private:
  struct Folding {
    char bytes[kMaxFoldedBytes];
    std::uint8_t size;
  };
  Folding of_[kEnd - kFirst];
};

const TwoByteFoldings& two_byte_foldings() {
  static const TwoByteFoldings foldings;
  return foldings;
}

}  // namespace

char* put_folded(char* out, char32_t c) {
  if (c >= TwoByteFoldings::kFirst && c < TwoByteFoldings::kEnd) {
    return two_byte_foldings().put(out, c);
  }
  return put_folded_by_table(out, c);
}

void append_folded(std::string& out, char32_t c) {
  char bytes[kMaxFoldedBytes];
  out.append(bytes, static_cast<std::size_t>(put_folded(bytes, c) - bytes));
}

std::size_t fold_text_to(std::string_view text, char* out) {
  // ASCII as it comes first: the folding keeps its place and length.
  const std::size_t plainEnd = std::min(text.size(), kMaxWordBytes + 1);
  std::size_t at = 0;
  for (; at < plainEnd; ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x80) break;
    out[at] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
  }
  std::size_t n = at;
  // What lies past kMaxWordBytes and one more byte is cut anyway.
  while (at < text.size() && n <= kMaxWordBytes) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      out[n++] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
      ++at;
      continue;
    }
    n = static_cast<std::size_t>(put_folded(out + n, next_code_point(text, at)) - out);
  }
  if (n > kMaxWordBytes) n = utf8_cut(std::string_view(out, n), kMaxWordBytes);
  return n;
}

std::string fold_text(std::string_view text) {
  char folded[kWordRoom];
  return std::string(folded, fold_text_to(text, folded));
}

}  // namespace zenta::search
