/*
 * Drives one area body by hand, in the order header, entries, end of area, and compares what its
 * listener was told. Each entry arrives as a term, a description and an anchor numbered from f1.
 * The header, the line between the entries and the area end add nothing to the record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/charset.h"
#include "html/area_body.h"
#include "html/html_file.h"
#include "test_support.h"

namespace zenta {
namespace {

/// Records what the web book tells a search index.
class Recorder final : public WebBookListener {
 public:
  void book_begins(const std::string&) override {}
  void book_ends() override {}
  void area_page(std::string_view page, std::string_view name) override {
    // The views are copied into strings, so the record does not depend on how long their bytes
    // live.
    seen.push_back(std::string(page) + "|" + std::string(name));
  }
  void file_entry(std::string_view term, std::string_view description,
                  std::string_view anchor) override {
    seen.push_back(std::string(term) + "|" + std::string(description) + "|" + std::string(anchor));
  }
  std::vector<std::string> seen;
};

TEST(WebAreaBody, TellsTheListenerEachEntryInUtf8WithItsAnchor) {
  testing::ScratchDir dir;
  TextDecoder decoder("IBM437");
  HtmlFile page(decoder);
  page.open(dir.file("area.html"));
  Recorder recorder;
  WebAreaBody body(page, &recorder);
  const ReadLine line;
  body.header_end();
  // In IBM437 0x9A is Ü and 0xE1 is ß. The literal is split because the E after \xE1 would be read
  // as another hex digit. Trailing blanks are dropped, the two inside stay.
  body.entry_term(line,
                  "GR\x9A\xE1"
                  "E.ZIP  1  ");
  body.entry_description("  Caf\x82 & <more>  ", 0);
  body.other_line(line);
  body.entry_term(line, "B.ZIP");
  body.entry_description("", 0);
  body.area_end(AreaEnd::EndOfFile, LinePlace());
  page.close();
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"GR\xC3\x9C\xC3\x9F"
                                                     "E.ZIP  1|Caf\xC3\xA9 & <more>|f1",
                                                     "B.ZIP||f2"}));
  EXPECT_EQ(body.entries(), 2);
}

}  // namespace
}  // namespace zenta
