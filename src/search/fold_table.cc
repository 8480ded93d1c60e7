/*
 * Flattens the word-character runs and the foldings into two comma-separated lists and wraps both
 * in one script call.
 */
#include "search/fold_table.h"

#include "search/script_string.h"
#include "search/unicode_tables.h"
#include "search/words.h"

namespace zenta::search {

std::string character_table_script() {
  std::string ranges;
  for (std::size_t i = 0; i < unicode::kWordRunCount; ++i) {
    if (!ranges.empty()) ranges += ',';
    ranges += std::to_string(unicode::kWordRuns[i].first) + ',' +
              std::to_string(unicode::kWordRuns[i].last);
  }
  std::string folds;
  std::string folded;
  for (std::size_t i = 0; i < unicode::kFoldingCount; ++i) {
    const char32_t c = unicode::kFoldings[i].from;
    // The append below adds to the string, so without this each folding would carry all earlier
    // ones.
    folded.clear();
    append_folded(folded, c);
    if (!folds.empty()) folds += ',';
    // The code point goes out in decimal: U+0041 as 65.
    folds += std::to_string(c);
    folds += ',';
    append_script_string(folds, folded);
  }
  return "ZS.c([" + ranges + "],[" + folds + "]);\n";
}

}  // namespace zenta::search
