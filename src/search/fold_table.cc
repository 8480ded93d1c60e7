#include "search/fold_table.h"

#include <unicode/uchar.h>

#include "search/script_string.h"
#include "search/words.h"

namespace zenta::search {

std::string character_table_script() {
  std::string ranges;
  std::string folds;
  bool inWord = false;
  std::string folded;
  for (char32_t c = 0; c <= 0x110000; ++c) {
    const bool word = c <= 0x10FFFF && is_word_char(c);
    if (word != inWord) {
      if (!ranges.empty()) ranges += ',';
      ranges += std::to_string(word ? c : c - 1);
      inWord = word;
    }
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) continue;
    if (!u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_CHANGES_WHEN_CASEFOLDED)) continue;
    folded.clear();
    append_folded(folded, c);
    if (!folds.empty()) folds += ',';
    folds += std::to_string(c);
    folds += ',';
    append_script_string(folds, folded);
  }
  return "ZS.c([" + ranges + "],[" + folds + "]);\n";
}

}  // namespace zenta::search
