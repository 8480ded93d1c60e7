/*
 * Drives a WebAreaBody by hand and checks both things it gives out: the HTML rows in the page's
 * file and the calls to its WebBookListener. The page is opened first, then come header_end,
 * entry_term and entry_description for each entry, and area_end; the page is closed before its
 * file is read back. Recorder turns the listener's calls into strings joined by |, so one
 * comparison checks their text, number and order.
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
    // The views are copied into strings, because their bytes need not outlive the call.
    seen.push_back(std::string(page) + "|" + std::string(name));
  }
  void file_entry(std::string_view term, std::string_view description,
                  std::string_view anchor) override {
    seen.push_back(std::string(term) + "|" + std::string(description) + "|" + std::string(anchor));
  }
  std::vector<std::string> seen;
};

// In IBM437 0x9A is Ü, 0xE1 is ß and 0x82 is é. The listener gets plain text, with & and < as they
// are and the description trimmed at both ends. The other line between the entries is not reported
// and does not use up an anchor.
TEST(WebAreaBody, TellsTheListenerEachEntryInUtf8WithItsAnchor) {
  testing::ScratchDir dir;
  TextDecoder decoder("IBM437");
  HtmlFile page(decoder);
  page.open(dir.file("area.html"));
  Recorder recorder;
  WebAreaBody body(page, &recorder);
  const ReadLine line;
  body.header_end();
  // The literal is split after \xE1 because the E behind it would be read as another hex digit.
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

// A row has the term's first word (under NAMEWIDTH its name columns, blanks and all), the
// rest of the term as it stands and the description; the listener still hears the whole term.
TEST(WebAreaBody, SplitsTheTermIntoTheNameAndItsDetails) {
  const struct {
    const char* term;
    const char* cells;
    // 0 ends the name at the first blank or tab after it; 19 takes that many columns, so "My Long
    // Name.zip" (16 bytes, then three blanks) stays whole and is trimmed.
    std::size_t nameColumns = 0;
  } cases[] = {
      {"ZIP23X.ZIP   234567 11-29-97  ",
       "<td class=\"name\">ZIP23X.ZIP</td><td class=\"details\">234567 11-29-97</td>"},
      {"LONELY.TXT", "<td class=\"name\">LONELY.TXT</td><td class=\"details\"></td>"},
      {"  INDENT.ZIP 1  [3]", "<td class=\"name\">INDENT.ZIP</td><td class=\"details\">1  [3]</td>"},
      {"TAB.ZIP\t12", "<td class=\"name\">TAB.ZIP</td><td class=\"details\">12</td>"},
      {"A&B<1>.ZIP 9", "<td class=\"name\">A&amp;B&lt;1&gt;.ZIP</td><td class=\"details\">9</td>"},
      {"My Long Name.zip    12345",
       "<td class=\"name\">My Long Name.zip</td><td class=\"details\">12345</td>", 19},
      {"short.zip           1", "<td class=\"name\">short.zip</td><td class=\"details\">1</td>",
       19},
      {"A NAME.ZIP", "<td class=\"name\">A NAME.ZIP</td><td class=\"details\"></td>", 19},
  };
  for (const auto& c : cases) {
    testing::ScratchDir dir;
    TextDecoder decoder("IBM437");
    HtmlFile page(decoder);
    page.open(dir.file("area.html"));
    Recorder recorder;
    WebAreaBody body(page, &recorder, nullptr, false, c.nameColumns);
    body.header_end();
    body.entry_term(ReadLine(), c.term);
    body.entry_description("text", 0);
    body.area_end(AreaEnd::EndOfFile, LinePlace());
    page.close();
    const std::string html = testing::read_file(dir.file("area.html"));
    EXPECT_NE(html.find("<tr id=\"f1\">" + std::string(c.cells) + "<td>text</td></tr>"),
              std::string::npos)
        << html;
    // Only the blanks at the end are dropped for the listener: an indent, a tab and an unescaped &
    // or < stay.
    std::string whole = c.term;
    whole.erase(whole.find_last_not_of(' ') + 1);
    EXPECT_EQ(recorder.seen, std::vector<std::string>{whole + "|text|f1"});
  }
}

}  // namespace
}  // namespace zenta
