#pragma once

#include <string_view>
#include <vector>

#include "guess/line_kinds.h"

namespace zenta {

/// The description column read from the entry and continuation lines of a sample.
struct ColumnGuess {
  int column = 0;              // DESCRIPTIONCOLUMN; 0 when the sample holds no entry
  int entries = 0;             // entry-shaped lines looked at
  int fitting = 0;             // of them, those with a blank in column `column` - 1
  int continuations = 0;       // deeply indented lines after entries
  int continuing = 0;          // of them, those that begin with `column` - 2 blanks
  int continuationIndent = 0;  // the indent most of them have, 0 when there are few
  int wider = 0;               // a larger column that fits the entries as well, or 0
  int widerFitting = 0;
  int narrower = 0;  // the start of the field before the description, or 0
  int narrowerFitting = 0;
  int numeric = 0;  // a larger column that fits but holds dates or numbers, or 0
  int numericFitting = 0;
};

/// Finds the column in which descriptions begin: the largest column whose column before is
/// blank on nine tenths of the entries, where the text of most entries holds a letter
/// (not a date or a number that follows the description), and that half of the deeply
/// indented lines after entries still reach (a continuation line needs
/// DESCRIPTIONCOLUMN - 2 blanks).
ColumnGuess guess_description_column(const std::vector<std::string_view>& lines,
                                     const std::vector<LineKind>& kinds,
                                     std::size_t nameWidth = kDefaultNameWidth);

}  // namespace zenta
