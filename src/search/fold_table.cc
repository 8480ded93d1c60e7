/*
 * Builds the script from two ICU sources: the general category of each character and the set of
 * characters that case folding changes. ICU hands take_range runs of one category in ascending
 * order, and WordRanges joins those that touch into ranges written as pairs of decimal numbers.
 */
#include "search/fold_table.h"

#include <unicode/uchar.h>
#include <unicode/uset.h>

#include "search/script_string.h"
#include "search/words.h"

namespace zenta::search {
namespace {

bool is_word_category(UCharCategory type) {
  return type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER || type == U_TITLECASE_LETTER ||
         type == U_MODIFIER_LETTER || type == U_OTHER_LETTER || type == U_DECIMAL_DIGIT_NUMBER;
}

// Collects the runs of word characters from ICU's ranges of one general category each.
struct WordRanges {
  std::string list;
  UChar32 first = -1;  // of the run in progress
  UChar32 end = -1;    // one past its last character

  void take(UChar32 start, UChar32 limit, bool word) {
    // Upper case 216 to 222 and lower case 223 to 246 touch, so they become the single pair
    // 216,246.
    if (word && first >= 0 && end == start) {
      end = limit;
      return;
    }
    close();
    if (word) first = start, end = limit;
  }
  void close() {
    if (first < 0) return;
    if (!list.empty()) list += ',';
    // `end` is exclusive: the ASCII digits arrive as 48 and 58 and are written as 48,57.
    list += std::to_string(first) + ',' + std::to_string(end - 1);
    first = -1;
  }
};

UBool take_range(const void* context, UChar32 start, UChar32 limit, UCharCategory type) {
  static_cast<WordRanges*>(const_cast<void*>(context))->take(start, limit, is_word_category(type));
  return true;
}

}  // namespace

std::string character_table_script() {
  WordRanges ranges;
  u_enumCharTypes(take_range, &ranges);
  // A range is written only once something ends it, so the last one needs this call.
  ranges.close();

  std::string folds;
  std::string folded;
  UErrorCode status = U_ZERO_ERROR;
  const USet* changing = u_getBinaryPropertySet(UCHAR_CHANGES_WHEN_CASEFOLDED, &status);
  const int32_t count = U_SUCCESS(status) ? uset_getRangeCount(changing) : 0;
  for (int32_t i = 0; i < count; ++i) {
    UChar32 start, end;
    uset_getItem(changing, i, &start, &end, nullptr, 0, &status);
    // Here `end` belongs to the range, unlike the limit in take_range.
    for (UChar32 c = start; c <= end; ++c) {
      folded.clear();
      append_folded(folded, static_cast<char32_t>(c));
      if (!folds.empty()) folds += ',';
      folds += std::to_string(c);
      folds += ',';
      append_script_string(folds, folded);
    }
  }
  return "ZS.c([" + ranges.list + "],[" + folds + "]);\n";
}

}  // namespace zenta::search
