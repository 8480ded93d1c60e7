/*
 * Checks what may go into the web book from its configuration: language tags, address templates
 * for the files, and the links made from them. The first two tests ask the validators for a yes or
 * no; the last has FileLink fill a template and compares the finished attribute text.
 */
#include "config/web_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "html/file_link.h"

namespace zenta {
namespace {

// Tags such as "i-klingon" and "sgn-BE-FR" fit no general pattern and pass as registered
// exceptions. A single letter needs a subtag of its own after it: in "en-a-x-y" the x starts the
// private part, so a has none.
TEST(WebKeys, LanguageTagsAreTakenOnlyWhenWellFormed) {
  for (const char* tag : {"en", "de", "pt-BR", "sr-Latn", "zh-Hant-TW", "en-GB-oed", "i-klingon",
                          "de-CH-1996", "x-private", "sgn-BE-FR", "zh-min-nan", "es-419",
                          "en-a-bbb-x-a", "qaa-Qaaa-QM-x-southern", "zh-yue-HK", "sl-rozaj-biske"})
    EXPECT_TRUE(language_tag_well_formed(tag)) << tag;
  for (const char* tag : {"", "en_US", " en", "en ", "e", "de-", "en--US", "123", "abcdefghi",
                          "en\"><script>", "toolongtag1", "en-a", "en-x", "en-a-x-y", "x",
                          "1996", "en-US-", "-en"})
    EXPECT_FALSE(language_tag_well_formed(tag)) << tag;
}

TEST(WebKeys, FileAddressesMayOnlyLeadToTheWebOrBeRelative) {
  for (const char* address :
       {"https://files.example.org/pub/{area}/{name}", "HTTP://host/{name}", "ftp://host/{name}",
        "files/{area}/{name}", "{name}", "../pub/{name}?from=a:b", "//mirror.example/{name}",
        "https://host/get?f={name}&a={area}#x", "https://host/{name}?q=\"<&>\""})
    EXPECT_TRUE(file_url_template_valid(address)) << address;
  // A colon counts as the end of a scheme only before any slash or question mark, so "?from=a:b"
  // passes above while "{name}:alert(1)" fails, as the name would become the scheme. Blanks and
  // tabs are refused because browsers drop some of them when reading an address.
  for (const char* address :
       {"javascript:alert({name})", "JavaScript:{name}", "data:text/html,{name}",
        "file:///pub/{name}", "https://host/", "https://host/{file}", "https://host/{name",
        "https://host/{name}}", "{name}:alert(1)", "java\tscript:{name}", " javascript:{name}",
        "https://host/a b/{name}", "vbscript:{name}", "{area}:{name}"})
    EXPECT_FALSE(file_url_template_valid(address)) << address;
}

// A % in a name becomes %25, but the template's %41 stays, as it is encoded already. A slash in a
// name becomes %2F and so adds no folder level.
TEST(FileLink, NamesArePercentEncodedAndTheAddressMadeValidAndEscapedForItsAttribute) {
  const struct {
    const char* address;
    const char* name;
    const char* attribute;
  } cases[] = {
      {"https://files.example.org/pub/{area}/{name}", "PKZ204G.EXE",
       "https://files.example.org/pub/007/PKZ204G.EXE"},
      {"files/{name}", "a b&c%d/e\"f<g>?#", "files/a%20b%26c%25d%2Fe%22f%3Cg%3E%3F%23"},
      {"{name}", "Caf\xC3\xA9-1_2.~", "Caf%C3%A9-1_2.~"},
      {"https://host/{name}?q=\"<&>\"&n={name}", "x:y",
       "https://host/x%3Ay?q=%22%3C&amp;%3E%22&amp;n=x%3Ay"},
      {"/pub/f\xC3\xBCr/{name}?a=[1]&b=%41", "n", "/pub/f%C3%BCr/n?a=[1]&amp;b=%41"},
  };
  for (const auto& c : cases) {
    std::string out;
    FileLink(c.address, "007").append(out, c.name);
    EXPECT_EQ(out, c.attribute) << c.address << " " << c.name;
  }
}

}  // namespace
}  // namespace zenta
