#include <gtest/gtest.h>

#include <string>

#include "search/posting_code.h"
#include "search/script_string.h"

namespace zenta::search {
namespace {

struct EscapeCase {
  const char* label;
  std::string text;
  std::string literal;
};

TEST(ScriptString, EverythingButPlainPrintableAsciiIsEscaped) {
  const EscapeCase cases[] = {
      {"plain text", "ZMODEM 2.04g (c) 1993", "\"ZMODEM 2.04g (c) 1993\""},
      {"quotes and backslash", "a\"b\\c'd", "\"a\\u0022b\\u005Cc'd\""},
      {"end of a script", "</script><script>alert(1)</script>",
       "\"\\u003C/script\\u003E\\u003Cscript\\u003Ealert(1)\\u003C/script\\u003E\""},
      {"comment opener and ampersand", "<!-- &amp;", "\"\\u003C!-- \\u0026amp;\""},
      {"line breaks of every kind",
       "a\nb\rc\xE2\x80\xA8"
       "d\xE2\x80\xA9",
       "\"a\\u000Ab\\u000Dc\\u2028d\\u2029\""},
      {"tab, NUL and DEL", std::string("\t\0\x7F", 3), "\"\\u0009\\u0000\\u007F\""},
      {"letters above ASCII",
       "\xC3\x9C"
       "ber \xE6\x97\xA5",
       "\"\\u00DCber \\u65E5\""},
      {"above U+FFFF as a surrogate pair", "\xF0\x9F\x98\x80", "\"\\uD83D\\uDE00\""},
      {"malformed bytes", "a\xFF\xC3(\xED\xA0\x80", "\"a\\uFFFD\\uFFFD(\\uFFFD\\uFFFD\\uFFFD\""},
      {"empty", "", "\"\""},
  };
  for (const EscapeCase& c : cases) {
    std::string out;
    append_script_string(out, c.text);
    EXPECT_EQ(out, c.literal) << c.label;
  }
}

// Long texts are looked at sixteen bytes at a time: any byte anywhere in one, in a block or
// in the tail after the last whole block, is escaped as it is in a text of its own.
TEST(ScriptString, EveryByteAtEveryPlaceOfALongTextAsInAShortOne) {
  constexpr std::size_t kLength = 40;
  for (int byte = 0; byte < 256; ++byte) {
    const std::string alone(1, static_cast<char>(byte));
    std::string escaped;
    append_script_string(escaped, alone);
    escaped = escaped.substr(1, escaped.size() - 2);
    for (std::size_t at = 0; at < kLength; ++at) {
      std::string text(kLength, 'a');
      text[at] = static_cast<char>(byte);
      std::string out;
      append_script_string(out, text);
      EXPECT_EQ(out,
                "\"" + std::string(at, 'a') + escaped + std::string(kLength - 1 - at, 'a') + "\"")
          << "byte " << byte << " at " << at;
    }
  }
}

// A character of several bytes across the edge of a block or in the tail, and a text that is
// all escapes (six times as long written: the room grows as they come).
TEST(ScriptString, CharactersAcrossBlockEdgesAndTextsOfEscapes) {
  for (std::size_t at = 0; at <= 34; ++at) {
    std::string out;
    append_script_string(out, std::string(at, 'a') + "\xE6\x97\xA5" + "bbbbb");
    EXPECT_EQ(out, "\"" + std::string(at, 'a') + "\\u65E5bbbbb\"") << at;
  }
  std::string text;
  std::string expected = "x\"";
  for (int i = 0; i < 100; ++i) {
    text += "\xF0\x9F\x98\x80<";
    expected += "\\uD83D\\uDE00\\u003C";
  }
  expected += '"';
  std::string out = "x";  // what the string held before stays
  append_script_string(out, text);
  EXPECT_EQ(out, expected);
}

TEST(PostingCode, GapsRoundTripAndSmallOnesTakeOneCharacter) {
  const std::uint32_t gaps[] = {1, 2, 32, 33, 1024, 1025, 123456789, 0xFFFFFFFFu};
  std::string code;
  for (std::uint32_t gap : gaps) append_gap(code, gap);
  std::size_t at = 0;
  for (std::uint32_t gap : gaps) EXPECT_EQ(read_gap(code, at), gap);
  EXPECT_EQ(at, code.size());
  std::string small;
  append_gap(small, 32);
  EXPECT_EQ(small, "V");
  std::string two;
  append_gap(two, 33);
  EXPECT_EQ(two, "X0");
}

}  // namespace
}  // namespace zenta::search
