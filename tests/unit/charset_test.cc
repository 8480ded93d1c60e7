#include "base/charset.h"

#include <gtest/gtest.h>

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
                                        "\xE6\x97\xA5\xE6\x9C\xAC"}));

TEST(Charset, KnownNamesAreThoseOfIconv) {
  EXPECT_TRUE(charset_known("IBM437"));
  EXPECT_TRUE(charset_known("cp850"));
  EXPECT_FALSE(charset_known("NO-SUCH-SET"));
}

}  // namespace
}  // namespace zenta
