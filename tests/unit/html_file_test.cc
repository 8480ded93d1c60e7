#include "html/html_file.h"

#include <gtest/gtest.h>

#include <string>

#include "base/charset.h"
#include "test_support.h"

namespace zenta {
namespace {

TEST(HtmlFile, ListTextIsDecodedAndEscapedAlikeByTableAndThroughIconv) {
  const struct {
    const char* charset;  // IBM437 goes by table, UTF-8 through iconv
    std::string bytes;
  } cases[] = {{"IBM437", "a & <b>\x01 Caf\x82\r"}, {"UTF-8", "a & <b>\x01 Caf\xC3\xA9\r"}};
  for (const auto& c : cases) {
    testing::ScratchDir dir;
    TextDecoder decoder(c.charset);
    HtmlFile page(decoder);
    page.open(dir.file("page.html"));
    page.markup("<p>");
    page.list_text(c.bytes);
    page.list_text("plain");
    page.close();
    EXPECT_EQ(testing::read_file(dir.file("page.html")), "<p>a &amp; &lt;b&gt; Caf\xC3\xA9plain")
        << c.charset;
  }
}

// Long texts are looked at sixteen bytes at a time: any byte anywhere in one, in a block or in
// the tail after the last whole block, is decoded (and on a page escaped) as it is alone.
TEST(HtmlFile, EveryByteAtEveryPlaceOfALongTextAsAlone) {
  constexpr std::size_t kLength = 40;
  TextDecoder decoder("IBM437");
  ASSERT_TRUE(decoder.printable_same());
  testing::ScratchDir dir;
  const auto page_of = [&](const std::string& bytes) {
    HtmlFile page(decoder);
    page.open(dir.file("page.html"));
    page.list_text(bytes);
    page.close();
    return testing::read_file(dir.file("page.html"));
  };
  for (int byte = 0; byte < 256; ++byte) {
    const std::string alone(1, static_cast<char>(byte));
    const std::string onPage = page_of(alone);
    std::string decoded;
    decoder.append(alone, decoded);
    for (std::size_t at = 0; at < kLength; at += 7) {
      std::string text(kLength, 'a');
      text[at] = static_cast<char>(byte);
      const std::string before(at, 'a');
      const std::string after(kLength - 1 - at, 'a');
      EXPECT_EQ(page_of(text), before + onPage + after) << "byte " << byte << " at " << at;
      std::string out;
      decoder.append(text, out);
      EXPECT_EQ(out, before + decoded + after) << "byte " << byte << " at " << at;
    }
  }
}

}  // namespace
}  // namespace zenta
