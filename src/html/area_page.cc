/*
 * Writes one area's web page from start to end: title, pager and breadcrumb, then the file table,
 * the count and a second pager. The reader pushes the area's lines into a WebAreaBody, which
 * writes them to the same page as they come, so the order of the calls is the order of the markup.
 * The body's entry count is complete only after that reading, and what depends on it is written
 * afterwards.
 */
#include "html/area_page.h"

#include <string>

#include "html/area_body.h"
#include "html/file_link.h"
#include "html/page_frame.h"

namespace zenta {

namespace {

// `rel`, `label` and the page name go out as markup, so they must need no escaping; the area's
// name is list text and goes through list_text.
void write_link(HtmlFile& page, const BookArea& to, const char* rel, const char* label) {
  page.markup("<a rel=\"");
  page.markup(rel);
  page.markup("\" href=\"" + to.page + "\">");
  page.markup(label);
  page.list_text(to.record->name);
  page.markup("</a>\n");
}

/// The links to the previous area, the contents and the next area, at the top and the end.
void write_pager(HtmlFile& page, const std::vector<BookArea>& areas, std::size_t i,
                 const char* label) {
  page.markup("<nav class=\"pager\" aria-label=\"");
  page.markup(label);
  page.markup("\">\n");
  if (i > 0) write_link(page, areas[i - 1], "prev", "Previous: ");
  page.markup("<a href=\"index.html\">Contents</a>\n");
  // Comparing i + 1 with the size, not i with size - 1, avoids unsigned wrap-around on an empty
  // plan.
  if (i + 1 < areas.size()) write_link(page, areas[i + 1], "next", "Next: ");
  page.markup("</nav>\n");
}

/// The area's number as its page's name has it (area-007.html: 007).
std::string_view area_number(const BookArea& area) {
  const std::string_view page = area.page;
  // Drops the 5 characters of "area-" and the 5 of ".html": area-007.html has 13, so 3 are kept
  // from position 5. The view points into `area.page`.
  return page.substr(5, page.size() - 10);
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
  // `i` counts through the whole plan, not within `group`, and must be below its size.
  const BookArea& area = areas[i];
  std::string title = area_title(page, area);
  title += " - ";
  title += frame.bookTitle;
  write_page_start(page, title, frame.language);
  page.markup("<header id=\"top\">\n");
  page.markup(frame.headerMarkup);
  write_pager(page, areas, i, "Areas");
  page.markup("<nav class=\"trail\" aria-label=\"Breadcrumb\"><a href=\"index.html\">Contents</a>"
              " \u203a <a href=\"index.html#" + group.id + "\">");
  page.list_text(group.title);
  page.markup("</a> \u203a ");
  page.list_text(area.record->name);
  page.markup("</nav>\n<h1>");
  page.list_text(area.record->name);
  page.markup("</h1>\n</header>\n<main id=\"main\">\n");
  // The template is bytes of the configuration, in the list's character set as the names are.
  std::string fileUrl;
  page.decode(frame.fileUrl, fileUrl);
  const FileLink links(fileUrl, area_number(area));
  const std::int32_t nameWidth = reading.layout().nameWidth;
  // A null link pointer leaves names as plain text, and 0 name columns makes the name the term's
  // first word.
  WebAreaBody body(page, entries, frame.fileUrl.empty() ? nullptr : &links,
                   !frame.filterScripts.empty(),
                   nameWidth > 0 ? static_cast<std::size_t>(nameWidth) : 0);
  reading.read(*area.record, body);
  // Written once the entries are counted; the stylesheet shows it above them.
  if (body.entries() > 0) {
    page.markup("<p class=\"count total\">");
    page.utf8_text(std::to_string(body.entries()) + (body.entries() == 1 ? " file" : " files"));
    page.markup("</p>\n");
  }
  page.markup("</main>\n<footer>\n");
  write_pager(page, areas, i, "Areas, at the end");
  page.markup("<p><a href=\"#top\">Back to the top</a></p>\n</footer>\n");
  // Without these scripts the filter box stays hidden.
  if (body.entries() > 0) page.markup(frame.filterScripts);
  write_page_end(page);
  return body.entries();
}

}  // namespace zenta
