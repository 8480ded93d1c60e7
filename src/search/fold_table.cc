#include "search/fold_table.h"

#include "search/script_string.h"
#include "search/unicode_rules.h"
#include "search/words.h"

namespace zenta::search {

std::string character_table_script() {
  std::string ranges;
  for (const auto& [first, last] : unicode::letter_or_digit_runs()) {
    if (!ranges.empty()) ranges += ',';
    ranges += std::to_string(first) + ',' + std::to_string(last);
  }

  std::string folds;
  std::string folded;
  for (const auto& [start, end] : unicode::folding_runs()) {
    for (char32_t c = start; c <= end; ++c) {
      folded.clear();
      append_folded(folded, c);
      if (!folds.empty()) folds += ',';
      folds += std::to_string(c);
      folds += ',';
      append_script_string(folds, folded);
    }
  }
  return "ZS.c([" + ranges + "],[" + folds + "]);\n";
}

}  // namespace zenta::search
