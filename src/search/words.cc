#include "search/words.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf16.h>

namespace zenta::search {

bool is_word_char(char32_t c) {
  return u_isalnum(static_cast<UChar32>(c)) != 0;
}

void append_folded(std::string& out, char32_t c) {
  const auto code = static_cast<UChar32>(c);
  if (c >= 0x80 && u_hasBinaryProperty(code, UCHAR_CHANGES_WHEN_CASEFOLDED)) {
    UChar source[2];
    int32_t sourceLength = 0;
    U16_APPEND_UNSAFE(source, sourceLength, code);
    UChar folded[8];  // a full folding is at most three characters
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        u_strFoldCase(folded, 8, source, sourceLength, U_FOLD_CASE_DEFAULT, &status);
    if (U_SUCCESS(status)) {
      for (int32_t i = 0; i < length;) {
        UChar32 part;
        U16_NEXT(folded, i, length, part);
        append_utf8(out, static_cast<char32_t>(part));
      }
      return;
    }
  }
  if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  append_utf8(out, c);
}

std::string fold_text(std::string_view text) {
  std::string folded;
  for (std::size_t at = 0; at < text.size();) append_folded(folded, next_code_point(text, at));
  if (folded.size() > kMaxWordBytes) folded.resize(utf8_cut(folded, kMaxWordBytes));
  return folded;
}

}  // namespace zenta::search
