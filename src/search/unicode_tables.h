#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace zenta::search::unicode {

/// The tables the build writes from the Unicode Character Database (by
/// cmake/generate_unicode_tables.cmake), so that every build splits and folds words alike.

/// A run of code points, both ends included.
struct CodeRun {
  char32_t first;
  char32_t last;
};

/// Most characters the folding of one character gives (ﬃ folds to ffi).
inline constexpr std::size_t kMaxFoldedChars = 3;

/// What one character folds to, when that is not the character itself: its full case folding,
/// decomposed, without nonspacing marks. A mark alone folds to nothing.
struct Folding {
  char32_t from;
  std::uint8_t size;
  char32_t to[kMaxFoldedChars];
};

/// The version of the Unicode Character Database the tables come from ("15.0.0").
extern const char kVersion[];

/// The runs of word characters (general categories L and Nd), in order.
extern const CodeRun kWordRuns[];
extern const std::size_t kWordRunCount;

/// The runs of nonspacing marks (general category Mn), in order.
extern const CodeRun kMarkRuns[];
extern const std::size_t kMarkRunCount;

/// The runs of space separators (general category Zs), in order.
extern const CodeRun kBlankRuns[];
extern const std::size_t kBlankRunCount;

/// Every character that folding changes, in order of `from`.
extern const Folding kFoldings[];
extern const std::size_t kFoldingCount;

}  // namespace zenta::search::unicode
