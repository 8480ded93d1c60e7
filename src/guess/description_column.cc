#include "guess/description_column.h"

#include <algorithm>

#include "base/text.h"

namespace zenta {

namespace {
constexpr int kLastColumn = 257;  // byte DC-2 lies inside a read of 255 bytes
constexpr std::size_t kDeepIndent = 13;
constexpr int kFewContinuations = 3;
constexpr int kShareEntries = 90;        // percent of the entries a column must fit
constexpr int kShareContinuations = 50;  // percent of the continuations it must reach
constexpr int kShareText = 50;  // percent of the entries with text there that hold a letter

bool is_letter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

bool share_of(int part, int whole, int percent) {
  return static_cast<long long>(part) * 100 >= static_cast<long long>(whole) * percent;
}
}  // namespace

ColumnGuess guess_description_column(const std::vector<std::string_view>& lines,
                                     const std::vector<LineKind>& kinds, std::size_t nameWidth) {
  ColumnGuess guess;
  // Columns 1 to nameWidth+1 hold the name and its blank.
  const int firstColumn = static_cast<int>(std::min<std::size_t>(nameWidth, kLastColumn - 2)) + 2;
  // fits[c]: entries with a blank at byte c-2, the test of is_file_entry for column c.
  std::vector<int> fits(kLastColumn + 1, 0);
  std::vector<int> indents(kLastColumn + 1, 0);
  // withText[c]: entries with text from column c on; withLetter[c]: of them, those whose
  // text there holds a letter (not only a date or a number).
  std::vector<int> withText(kLastColumn + 1, 0);
  std::vector<int> withLetter(kLastColumn + 1, 0);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (kinds[i] == LineKind::Entry) {
      ++guess.entries;
      for (std::size_t b = static_cast<std::size_t>(firstColumn) - 2;
           b < line.size() && b + 2 <= kLastColumn; ++b) {
        if (line[b] == ' ') ++fits[b + 2];
      }
      const std::size_t textEnd = stripped_length(line);
      std::size_t letterEnd = textEnd;
      while (letterEnd > 0 && !is_letter(line[letterEnd - 1])) --letterEnd;
      for (std::size_t c = static_cast<std::size_t>(firstColumn); c <= kLastColumn && c <= textEnd;
           ++c) {
        ++withText[c];
        if (c <= letterEnd) ++withLetter[c];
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
  // Descriptions are text: a column where most entries hold only a date or a number (a
  // list with the date last) is the field after the description, not its start.
  auto holds_text = [&](int column) {
    return withText[column] == 0 || share_of(withLetter[column], withText[column], kShareText);
  };
  for (int column = cap; column >= firstColumn; --column) {
    if (!fits_entries(column)) continue;
    if (!holds_text(column)) {
      if (guess.numeric == 0) {
        guess.numeric = column;
        guess.numericFitting = fits[column];
      }
      continue;
    }
    guess.column = column;
    break;
  }
  if (guess.column == 0) {
    // No column holds text: the last one that fits, as the entry rule reads them.
    guess.numeric = 0;
    for (int column = cap; column >= firstColumn && guess.column == 0; --column) {
      if (fits_entries(column)) guess.column = column;
    }
  }
  if (guess.column == 0) guess.column = firstColumn;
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
  while (column >= firstColumn && fits_entries(column)) --column;
  while (column >= firstColumn && !fits_entries(column)) --column;
  if (column >= firstColumn && column + 2 < guess.column) {
    guess.narrower = column;
    guess.narrowerFitting = fits[column];
  }
  return guess;
}

}  // namespace zenta
