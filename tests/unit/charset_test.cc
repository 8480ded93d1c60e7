#include "base/charset.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zenta {
namespace {

struct DecodeCase {
  const char* charset;
  std::string bytes;
  std::string utf8;
};

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, GivesUtf8WithoutControlsAndWithReplacements) {
  TextDecoder decoder(GetParam().charset);
  std::string out = "kept:";
  decoder.append(GetParam().bytes, out);
  EXPECT_EQ(out, "kept:" + GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Sets, Decoding,
                         ::testing::Values(
                             // IBM437: box drawing, umlauts, the Greek letters of the upper half.
                             DecodeCase{"IBM437",
                                        "Gr\x81\xE1"
                                        "e \xC9\xCD\xBB \xE0",
                                        "Gr\xC3\xBC\xC3\x9F"
                                        "e "
                                        "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 \xCE\xB1"},
                             // Control bytes are dropped, TAB stays, a CR goes with them.
                             DecodeCase{"IBM437",
                                        "a\x01"
                                        "b\tc\x1B[0m\x7F\r",
                                        "ab\tc[0m"},
                             DecodeCase{"ISO-8859-1", "caf\xE9 \x85 \xA0", "caf\xC3\xA9  \xC2\xA0"},
                             DecodeCase{"CP1252", "\x80 \x81", "\xE2\x82\xAC \xEF\xBF\xBD"},
                             // A set of several bytes a character: an invalid or cut sequence gives
                             // one U+FFFD for its first byte, and reading goes on.
                             DecodeCase{"UTF-8", "\xC3\xBC \xFF x \xE2\x82",
                                        "\xC3\xBC \xEF\xBF\xBD x "
                                        "\xEF\xBF\xBD\xEF\xBF\xBD"},
                             // Sequences past U+10FFFF and five-byte forms, which the
                             // converter passes on, give one U+FFFD a byte as well.
                             DecodeCase{"UTF-8", "a\xF5\xB8\xAD\xB0 \xF4\x90\x80\x80 \xF8\x88\x80\x80\x80 \xF4\x8F\xBF\xBF",
                                        "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD "
                                        "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD "
                                        "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD "
                                        "\xF4\x8F\xBF\xBF"},
                             DecodeCase{"SHIFT_JIS", "\x93\xFA\x96\x7B",
                                        "\xE6\x97\xA5\xE6\x9C\xAC"},
                             // Shift_JIS is not Windows' code page 932: 5C is the yen sign,
                             // 7E the overline, 81 60 the wave dash; 932's extra rows (FA 40)
                             // are no characters.
                             DecodeCase{"SJIS", "\x5C\x7E\x81\x60 \xFA\x40 \x81\x20",
                                        "\xC2\xA5\xE2\x80\xBE\xE3\x80\x9C \xEF\xBF\xBD@ "
                                        "\xEF\xBF\xBD "},
                             DecodeCase{"CP932", "\x5C\x7E\x81\x60", "\\~\xEF\xBD\x9E"},
                             // The sets of several bytes that Windows reads through its code
                             // pages: a lead byte before a byte that cannot follow it, or cut
                             // off by the end, is one U+FFFD and the next byte reads anew.
                             DecodeCase{"GBK", "\xD6\xD0\xCE\xC4 \x80 \xD6 a\xD6",
                                        "\xE4\xB8\xAD\xE6\x96\x87 \xE2\x82\xAC "
                                        "\xEF\xBF\xBD a\xEF\xBF\xBD"},
                             DecodeCase{"CP936", "\xD6\xD0\xCE\xC4", "\xE4\xB8\xAD\xE6\x96\x87"},
                             DecodeCase{"BIG5", "\xA4\xA4\xA4\xE5 \xA4\x20\xA4",
                                        "\xE4\xB8\xAD\xE6\x96\x87 \xEF\xBF\xBD "
                                        "\xEF\xBF\xBD"},
                             DecodeCase{"EUC-KR", "\xC7\xD1\xB1\xB9 \xC7\x41",
                                        "\xED\x95\x9C\xEA\xB5\xAD \xEF\xBF\xBD" "A"},
                             // Windows' Korean code page is the larger set: the letters that
                             // EUC-KR lacks, as in U+B620.
                             DecodeCase{"CP949", "\xC7\xD1\x8C\x63", "\xED\x95\x9C\xEB\x98\xA0"},
                             // Sets that hold a letter back for an accent after it: every
                             // letter is kept, the accent follows it as a combining mark.
                             DecodeCase{"WINDOWS-1258", "Ha\xCC", "Ha\xCC\x80"},
                             DecodeCase{"WINDOWS-1255", "\xE0\xE1", "\xD7\x90\xD7\x91"}));

// Every byte of every single-byte set that a list may come in, and of UTF-8, read the same by
// every build (the Windows build reads them through tables the build machine's iconv wrote):
// the UTF-8 text of the bytes 0 to 255 in a row, by its FNV-1a digest and its length.
TEST(Charset, EveryByteOfEverySetReadsAlikeOnEverySystem) {
  struct SetText {
    const char* charset;
    std::uint64_t digest;
    std::size_t size;
  };
  const SetText sets[] = {
      {"IBM437", 0x2a8aa7db71ea5a89ull, 414},       {"IBM850", 0x94bb5e15ea4cb005ull, 382},
      {"IBM852", 0x58c033d0c1da500eull, 381},       {"IBM865", 0x787caa3f4d379251ull, 414},
      {"IBM866", 0x76d8e17ffdea24b4ull, 404},       {"WINDOWS-1250", 0x188e9bee12f6ee78ull, 374},
      {"WINDOWS-1251", 0xb4b87319aa72dd28ull, 371}, {"WINDOWS-1252", 0x55a7e0556fed7259ull, 374},
      {"WINDOWS-1253", 0xf9a328e16201a1edull, 387}, {"WINDOWS-1254", 0x75f653e117d1c8efull, 376},
      {"WINDOWS-1255", 0x38126acc9c05ab7bull, 395}, {"WINDOWS-1256", 0x63ccce59dc396ccdull, 373},
      {"WINDOWS-1257", 0x6a660dd08a3a0cf3ull, 381}, {"WINDOWS-1258", 0x55ff22e7e9c467daull, 379},
      {"ISO-8859-1", 0x6325b5f12190a513ull, 288},   {"ISO-8859-2", 0x801ed8fac1fe5cecull, 288},
      {"ISO-8859-3", 0xe28de49d6003ea59ull, 295},   {"ISO-8859-4", 0x7309720b7f13aa29ull, 288},
      {"ISO-8859-5", 0x38e37b1d6e847eb1ull, 289},   {"ISO-8859-6", 0x18aa500b1ce8cc78ull, 333},
      {"ISO-8859-7", 0xafbac89a00d508ffull, 296},   {"ISO-8859-8", 0x0d7333efe8df173bull, 327},
      {"ISO-8859-9", 0xfe3ba90982b2c614ull, 288},   {"ISO-8859-10", 0xe745785074196961ull, 289},
      {"ISO-8859-11", 0xb786e4dbdb916d57ull, 383},  {"ISO-8859-13", 0x5a9a15f5cd4aa4dbull, 292},
      {"ISO-8859-14", 0x757e73a74dc2caffull, 310},  {"ISO-8859-15", 0xfedfd8d92470a0d6ull, 289},
      {"ISO-8859-16", 0x0620a059df143660ull, 291},  {"KOI8-R", 0xfb87b88178fefc63ull, 408},
      {"KOI8-U", 0x63813b42743d86ffull, 400},       {"UTF-8", 0x577f12652a998f93ull, 480},
  };
  std::string bytes;
  for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
  for (const SetText& set : sets) {
    ASSERT_TRUE(charset_known(set.charset)) << set.charset;
    TextDecoder decoder(set.charset);
    std::string text;
    decoder.append(bytes, text);
    std::uint64_t digest = 0xcbf29ce484222325ull;
    for (const unsigned char c : text) digest = (digest ^ c) * 0x100000001b3ull;
    EXPECT_EQ(text.size(), set.size) << set.charset;
    EXPECT_EQ(digest, set.digest) << set.charset;
  }
}

// glibc's CP949 takes in some invalid pairs (A2 E8) before it reports them; at the end of
// the text nothing is left to step over, and reading must stop there, not run past it.
TEST(Charset, AnInvalidPairThatTheConverterTookInEndsTheTextWithAReplacement) {
  TextDecoder decoder("CP949");
  std::string out;
  decoder.append(std::string("a\xA2\xE8", 3), out);
  const std::string replacement = "\xEF\xBF\xBD";
  // Windows' code page replaces each of the two bytes.
  EXPECT_TRUE(out == "a" + replacement || out == "a" + replacement + replacement) << out;
}

TEST(Charset, KnownNamesAreThoseOfIconv) {
  EXPECT_TRUE(charset_known("IBM437"));
  EXPECT_TRUE(charset_known("cp850"));
  EXPECT_TRUE(charset_known("koi8-u"));
  // The sets of several bytes under the names iconv gives them, the numbered ones too.
  for (const char* name : {"Shift_JIS", "sjis", "CP932", "gbk", "cp936", "EUC-KR", "cp949",
                           "Big5", "CP950", "EUC-JP"})
    EXPECT_TRUE(charset_known(name)) << name;
  EXPECT_FALSE(charset_known("NO-SUCH-SET"));
}

}  // namespace
}  // namespace zenta
