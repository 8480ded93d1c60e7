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

}  // namespace
}  // namespace zenta
