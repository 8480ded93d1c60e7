/*
 * Writes one area page from top to bottom: title, pager, heading, group line and then the body,
 * which the reader fills through a WebAreaBody. The number of entries is taken from that body once
 * the reading is done. Opening and closing the page's file is left to the caller.
 */
#include "html/area_page.h"

#include "html/area_body.h"
#include "html/page_frame.h"

namespace zenta {

namespace {

// The rel, the label and the page name go out as markup, unescaped; only the area's name is
// decoded and escaped.
void write_link(HtmlFile& page, const BookArea& to, const char* rel, const char* label) {
  page.markup("<a rel=\"");
  page.markup(rel);
  page.markup("\" href=\"" + to.page + "\">");
  page.markup(label);
  page.list_text(to.record->name);
  page.markup("</a>\n");
}

}  // namespace

std::string area_title(HtmlFile& page, const BookArea& area) {
  std::string title;
  page.decode(area.record->name, title);
  return title;
}

std::int64_t write_area_page(HtmlFile& page, const AreaPageFrame& frame, std::size_t i,
                             const BookGroup& group, AreaReader& reading,
                             FileEntryListener* entries) {
  const std::vector<BookArea>& areas = frame.plan.areas;
  const BookArea& area = areas[i];
  std::string title = area_title(page, area);
  title += " - ";
  title += frame.bookTitle;
  write_page_start(page, title);
  page.markup("<header>\n");
  page.markup(frame.headerMarkup);
  page.markup("<nav class=\"pager\">\n");
  if (i > 0) write_link(page, areas[i - 1], "prev", "Previous: ");
  page.markup("<a href=\"index.html\">Contents</a>\n");
  if (i + 1 < areas.size()) write_link(page, areas[i + 1], "next", "Next: ");
  page.markup("</nav>\n<h1>");
  page.list_text(area.record->name);
  page.markup("</h1>\n<p class=\"quiet\">Group: ");
  page.list_text(group.title);
  page.markup("</p>\n</header>\n<main>\n");
  // A new body for each page, so the anchors start again at f1.
  WebAreaBody body(page, entries);
  reading.read(*area.record, body);
  page.markup("</main>\n");
  write_page_end(page);
  return body.entries();
}

}  // namespace zenta
