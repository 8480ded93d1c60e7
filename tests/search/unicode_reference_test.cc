// The tables the build writes from the Unicode Character Database against ICU, on every code
// point: the word characters, the nonspacing marks that continue a word, the blanks that split
// a query and the folding (ICU's full case folding, then its canonical decomposition, without
// nonspacing marks). ICU is the reference here only; the tool does not use it.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>
#include <unicode/uversion.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "search/unicode_tables.h"
#include "search/utf8.h"
#include "search/words.h"

namespace zenta::search {
namespace {

std::string code_name(char32_t c) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
  return name;
}

std::string hex_of(const std::string& bytes) {
  std::string out;
  for (const unsigned char byte : bytes) {
    char two[4];
    std::snprintf(two, sizeof two, "%02X ", byte);
    out += two;
  }
  return out.empty() ? "nothing" : out;
}

// The Hangul syllables stay whole: their decomposition into jamo is by rule, not in
// UnicodeData.txt, and holds no marks to drop.
std::string folded_by_icu(char32_t c) {
  std::string out;
  if (c >= 0xAC00 && c <= 0xD7A3) {
    append_utf8(out, c);
    return out;
  }
  UChar source[2];
  int32_t sourceLength = 0;
  U16_APPEND_UNSAFE(source, sourceLength, static_cast<UChar32>(c));
  UChar folded[16];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t foldedLength =
      u_strFoldCase(folded, 16, source, sourceLength, U_FOLD_CASE_DEFAULT, &status);
  UChar decomposed[64];
  const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
  const int32_t length = unorm2_normalize(nfd, folded, foldedLength, decomposed, 64, &status);
  if (U_FAILURE(status)) return "ICU failed: " + std::string(u_errorName(status));
  for (int32_t i = 0; i < length;) {
    UChar32 part;
    U16_NEXT(decomposed, i, length, part);
    if (u_charType(part) != U_NON_SPACING_MARK) append_utf8(out, static_cast<char32_t>(part));
  }
  return out;
}

bool is_blank_by_icu(char32_t c) {
  return c == U'\t' || c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' || c == 0x2028 ||
         c == 0x2029 || c == 0xFEFF || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

// When the two name different versions of Unicode, the characters that only the later one
// assigns are left out: they are what the versions differ in, and each side is right for its
// own. Every other difference is a fault of the tables (or of their generator).
TEST(UnicodeTables, AgreeWithIcuOnEveryCodePoint) {
  UVersionInfo tables;
  u_versionFromString(tables, unicode::kVersion);
  UVersionInfo icu;
  u_getUnicodeVersion(icu);
  char icuName[U_MAX_VERSION_STRING_LENGTH];
  u_versionToString(icu, icuName);
  const int order = std::memcmp(tables, icu, sizeof(UVersionInfo));
  std::printf("Unicode %s in the generated tables, Unicode %s in ICU %s\n", unicode::kVersion,
              icuName, U_ICU_VERSION);

  std::string differences;
  int count = 0;
  for (char32_t c = 0; c < 0x110000; ++c) {
    UVersionInfo age;
    u_charAge(static_cast<UChar32>(c), age);
    const bool assignedByIcu = u_charType(static_cast<UChar32>(c)) != U_UNASSIGNED;
    // Left out: what is new in ICU's later version, or perhaps new in the tables' later one.
    if (order < 0 && assignedByIcu && std::memcmp(age, tables, sizeof(UVersionInfo)) > 0) continue;
    if (order > 0 && !assignedByIcu) continue;
    std::string why;
    // A mark is no word character to ICU either: it only continues a word, so it is held
    // against ICU's nonspacing marks on its own.
    if (is_word_char(c) != (u_isalnum(static_cast<UChar32>(c)) != 0)) why += " word character;";
    if (is_word_mark(c) != (u_charType(static_cast<UChar32>(c)) == U_NON_SPACING_MARK))
      why += " nonspacing mark;";
    if (is_query_blank(c) != is_blank_by_icu(c)) why += " blank;";
    if (c < 0xD800 || c > 0xDFFF) {
      std::string folded;
      append_folded(folded, c);
      const std::string reference = folded_by_icu(c);
      if (folded != reference)
        why += " folds to " + hex_of(folded) + "where ICU gives " + hex_of(reference) + ";";
    }
    if (!why.empty() && ++count <= 50) differences += code_name(c) + ":" + why + "\n";
  }
  EXPECT_EQ(count, 0) << "Unicode " << unicode::kVersion << " (tables) and " << icuName
                      << " (ICU) differ:\n"
                      << differences;
}

}  // namespace
}  // namespace zenta::search
