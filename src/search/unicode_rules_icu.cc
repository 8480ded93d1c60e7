/*
 * Answers the character questions by asking ICU at run time. The single-character functions go
 * straight to ICU's property look-ups. The letter and digit runs are built through a callback that
 * ICU calls with one range of equal category at a time, while a collector joins the ranges that
 * touch. The folding runs are read from ICU's set for the same property that the folding tests
 * first.
 */
#include <unicode/uchar.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include "search/unicode_rules.h"

namespace zenta::search::unicode {

namespace {

bool is_word_category(UCharCategory type) {
  return type == U_UPPERCASE_LETTER || type == U_LOWERCASE_LETTER || type == U_TITLECASE_LETTER ||
         type == U_MODIFIER_LETTER || type == U_OTHER_LETTER || type == U_DECIMAL_DIGIT_NUMBER;
}

// Collects the runs of word characters from ICU's ranges of one general category each.
struct WordRuns {
  std::vector<std::pair<char32_t, char32_t>> runs;
  UChar32 first = -1;  // of the run in progress
  UChar32 end = -1;    // one past its last character

  void take(UChar32 start, UChar32 limit, bool word) {
    // Touching ranges differ in category but may both be word characters: U+0100 (uppercase) and
    // U+0101 (lowercase) come as [0x100, 0x101) and [0x101, 0x102) and grow one run.
    if (word && first >= 0 && end == start) {
      end = limit;
      return;
    }
    close();
    if (word) first = start, end = limit;
  }
  void close() {
    if (first < 0) return;
    // `end` is exclusive but a stored run is inclusive: the digits, [0x30, 0x3A), are kept as 0x30
    // to 0x39.
    runs.emplace_back(static_cast<char32_t>(first), static_cast<char32_t>(end - 1));
    first = -1;
  }
};

UBool take_range(const void* context, UChar32 start, UChar32 limit, UCharCategory type) {
  static_cast<WordRuns*>(const_cast<void*>(context))->take(start, limit, is_word_category(type));
  // Returning false would stop the enumeration.
  return true;
}

}  // namespace

bool is_letter_or_digit(char32_t c) {
  return u_isalnum(static_cast<UChar32>(c)) != 0;
}

bool is_space_separator(char32_t c) {
  return u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

std::size_t full_case_folding(char32_t c, char32_t folded[3]) {
  const auto code = static_cast<UChar32>(c);
  if (!u_hasBinaryProperty(code, UCHAR_CHANGES_WHEN_CASEFOLDED)) return 0;
  UChar source[2];
  int32_t sourceLength = 0;
  U16_APPEND_UNSAFE(source, sourceLength, code);
  UChar units[8];  // a full folding is at most three characters
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length =
      u_strFoldCase(units, 8, source, sourceLength, U_FOLD_CASE_DEFAULT, &status);
  if (U_FAILURE(status)) return 0;
  std::size_t n = 0;
  for (int32_t i = 0; i < length && n < 3;) {
    UChar32 part;
    // Reads one or two units and moves `i` past them, so a surrogate pair counts as one character.
    U16_NEXT(units, i, length, part);
    folded[n++] = static_cast<char32_t>(part);
  }
  return n;
}

std::vector<std::pair<char32_t, char32_t>> letter_or_digit_runs() {
  WordRuns runs;
  u_enumCharTypes(take_range, &runs);
  // Stores a run still open after the last range; does nothing when none is.
  runs.close();
  return runs.runs;
}

std::vector<std::pair<char32_t, char32_t>> folding_runs() {
  std::vector<std::pair<char32_t, char32_t>> runs;
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns this set, so it must not be closed here. On failure the count is 0 and the result
  // empty.
  const USet* changing = u_getBinaryPropertySet(UCHAR_CHANGES_WHEN_CASEFOLDED, &status);
  const int32_t count = U_SUCCESS(status) ? uset_getRangeCount(changing) : 0;
  for (int32_t i = 0; i < count; ++i) {
    UChar32 start, end;
    // `end` is the last character itself, unlike the exclusive limit of the category ranges.
    uset_getItem(changing, i, &start, &end, nullptr, 0, &status);
    runs.emplace_back(static_cast<char32_t>(start), static_cast<char32_t>(end));
  }
  return runs;
}

}  // namespace zenta::search::unicode
