/*
 * Checks that appending text to HTML escapes the ampersand and both angle brackets and leaves
 * quotes and bytes above 0x7F alone.
 */
#include "html/html_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zenta {
namespace {

TEST(HtmlText, MarkupBytesBecomeReferencesAndTheRestStays) {
  const struct {
    std::string text;
    std::string html;
  } cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"a & b", "a &amp; b"},
      {"</script><script>alert(1)</script>",
       "&lt;/script&gt;&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"&amp;", "&amp;amp;"},
      {"\"quoted\" 'single'", "\"quoted\" 'single'"},
      {"<<>>", "&lt;&lt;&gt;&gt;"},
      {"\xC3\xBC\xE2\x95\x94", "\xC3\xBC\xE2\x95\x94"},
  };
  for (const auto& c : cases) {
    // Starting from a filled string shows that the call appends: a version that assigned would
    // lose the "<p>".
    std::string out = "<p>";
    append_html_text(out, c.text);
    EXPECT_EQ(out, "<p>" + c.html) << c.text;
  }
}

}  // namespace
}  // namespace zenta
