#include "guess/description_column.h"

#include <algorithm>

namespace zenta {

namespace {
constexpr int kFirstColumn = 14;  // columns 1 to 13 hold the name and its blank
constexpr int kLastColumn = 257;  // byte DC-2 lies inside a read of 255 bytes
constexpr std::size_t kDeepIndent = 13;
constexpr int kFewContinuations = 3;
constexpr int kShareEntries = 90;        // percent of the entries a column must fit
constexpr int kShareContinuations = 50;  // percent of the continuations it must reach

bool share_of(int part, int whole, int percent) {
  return static_cast<long long>(part) * 100 >= static_cast<long long>(whole) * percent;
}
}  // namespace

ColumnGuess guess_description_column(const std::vector<std::string_view>& lines,
                                     const std::vector<LineKind>& kinds) {
  ColumnGuess guess;
  // fits[c]: entries with a blank at byte c-2, the test of is_file_entry for column c.
  std::vector<int> fits(kLastColumn + 1, 0);
  std::vector<int> indents(kLastColumn + 1, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (kinds[i] == LineKind::Entry) {
      ++guess.entries;
      for (std::size_t b = kFirstColumn - 2; b < line.size() && b + 2 <= kLastColumn; ++b) {
        if (line[b] == ' ') ++fits[b + 2];
      }
    } else if (kinds[i] == LineKind::Continuation) {
      const std::size_t indent = leading_blanks(line);
      if (indent >= kDeepIndent) {
        ++guess.continuations;
        ++indents[std::min<std::size_t>(indent, kLastColumn)];
      }
    }
  }
  if (guess.entries == 0) return guess;

  // The deepest indent that most continuation lines reach caps the column.
  int cap = kLastColumn;
  if (guess.continuations >= kFewContinuations) {
    int reaching = 0;
    for (int indent = kLastColumn; indent >= 0; --indent) {
      reaching += indents[indent];
      if (share_of(reaching, guess.continuations, kShareContinuations)) {
        guess.continuationIndent = indent;
        cap = std::min(kLastColumn, indent + 2);
        break;
      }
    }
  }
  auto fits_entries = [&](int column) {
    return share_of(fits[column], guess.entries, kShareEntries);
  };
  for (int column = cap; column >= kFirstColumn; --column) {
    if (fits_entries(column)) {
      guess.column = column;
      break;
    }
  }
  if (guess.column == 0) guess.column = kFirstColumn;
  guess.fitting = fits[guess.column];
  for (std::size_t indent = 0; indent < indents.size(); ++indent) {
    if (static_cast<int>(indent) + 2 >= guess.column) guess.continuing += indents[indent];
  }
  for (int column = kLastColumn; column > cap; --column) {
    if (fits_entries(column)) {
      guess.wider = column;
      guess.widerFitting = fits[column];
      break;
    }
  }
  // The field before the description: below the chosen column, past a column that fails.
  int column = guess.column - 1;
  while (column >= kFirstColumn && fits_entries(column)) --column;
  while (column >= kFirstColumn && !fits_entries(column)) --column;
  if (column >= kFirstColumn && column + 2 < guess.column) {
    guess.narrower = column;
    guess.narrowerFitting = fits[column];
  }
  return guess;
}

}  // namespace zenta
