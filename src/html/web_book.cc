/*
 * Writes the web book into a folder under construction and swaps it in once complete. The contents
 * page is opened first and stays open while the area pages are written, because its last part
 * needs their file counts. Area pages come either from this thread, which rereads the file list,
 * or from workers whose results are taken in book order, so the listener hears the same sequence
 * both ways. The plan made at the start ties the steps together: it holds page names, anchors and
 * counts. A failure on the way ends the run before the swap.
 */
#include "html/web_book.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <vector>

#include "base/charset.h"
#include "base/console.h"
#include "base/fatal.h"
#include "base/text.h"
#include "base/version.h"
#include "html/area_page.h"
#include "html/book_plan.h"
#include "html/html_file.h"
#include "html/page_frame.h"
#include "html/stylesheet.h"
#include "html/web_page_workers.h"
#include "reading/area_reader.h"
#include "reading/reading_host.h"

namespace zenta {

namespace {

constexpr const char* kCommandLineCharset = "UTF-8";

/// The pages are read on this thread: an error of the reading ends the run.
class RunEndingHost final : public ReadingHost {
 protected:
  void end_reading(int code, const std::string& message) override {
    fatal_exit(code, "%s", message.c_str());
  }
};

std::string plural(std::int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

class WebBookWriter {
 public:
  // charset_, decoder_ and index_ must stay declared in this order, since each is built from the
  // one before. The options, configuration, table, reader and folder are held by reference and
  // must outlive the writer.
  WebBookWriter(const WebBookOptions& options, const Configuration& config, const ScanResult& scan,
                FileListReader& fileList, BookFolder& folder)
      : options_(options),
        config_(config),
        scan_(scan),
        fileList_(fileList),
        folder_(folder),
        charset_(config.charset.empty() ? kDefaultCharset : config.charset),
        decoder_(charset_),
        index_(decoder_),
        language_(config.language.empty() ? "en" : config.language) {}

  void write() {
    folder_.start_building();
    progress("\n creating %s", folder_.target().c_str());
    // The folder has to exist before the listener hears of it, since it may put files there at
    // once.
    if (options_.listener != nullptr) options_.listener->book_begins(folder_.building());
    write_stylesheet();
    index_.open(in_book("index.html"));
    // The command line's name (and the locale's date separator) are UTF-8 text, but any
    // bytes may come from a shell; they are read as UTF-8 like the list's own text, so the
    // page always holds valid UTF-8.
    TextDecoder commandLine(kCommandLineCharset);
    // title_ is kept as plain UTF-8 and escaped where it is written, so escaping it here would do
    // so twice.
    title_ = "Filelist of ";
    commandLine.append(options_.systemName, title_);
    if (!options_.dateText.empty()) {
      title_ += ", ";
      commandLine.append(options_.dateText, title_);
    }
    write_page_start(index_, "Contents - " + title_, language_);
    index_.markup("<header>\n");
    index_.markup(options_.headerMarkup);
    index_.markup("<h1>");
    index_.utf8_text(title_);
    index_.markup("</h1>\n</header>\n<main id=\"main\">\n");
    // The plan must stand before the group list, which needs its anchors, and before the area
    // pages, which fill in the file counts that write_contents sums.
    plan_ = plan_book(scan_, options_.omitUndefined);
    write_group_list();
    write_opening_text();
    write_area_pages();
    write_trailer_page();
    write_contents();
    index_.markup("</main>\n<footer>\n<p class=\"quiet\">Written by ZENTA ");
    index_.markup(kVersion);
    index_.markup(".</p>\n</footer>\n");
    write_page_end(index_);
    index_.close();
    write_missing_page();
    // Comes before the swap, so that files the listener writes at the end go in with the rest of
    // the book.
    if (options_.listener != nullptr) options_.listener->book_ends();
    folder_.swap_in();
    progress("\n Success");
    fileList_.close();
  }

 private:
  std::string in_book(const std::string& name) const { return folder_.building() + "/" + name; }
  const char* path() const { return scan_.fileListPath.c_str(); }

  void write_stylesheet() {
    HtmlFile sheet(decoder_);
    sheet.open(in_book("style.css"));
    sheet.markup(kStylesheet);
    sheet.close();
  }

  /// The lines before the first area header, read as the IPF book reads them.
  void write_opening_text() {
    fileList_.seek(0);
    std::string_view line;
    if (fileList_.read_line(line) != FileListReader::Result::Line)
      fatal_exit(117, "error reading file %s", path());
    bool open = false;
    // The pre element is opened by the first line that isn't an area header, so a list that begins
    // with a header gets no empty box. Reaching the end of the list without a header ends the run
    // with 18.
    while (!starts_with(line, config_.layout.header)) {
      if (!open)
        index_.markup(
            "<pre class=\"opening\" tabindex=\"0\" role=\"region\" "
            "aria-label=\"The list's opening text\">\n");
      open = true;
      index_.list_text(line.substr(0, stripped_length(line)));
      index_.markup("\n");
      const FileListReader::Result status = fileList_.read_line(line);
      if (status == FileListReader::Result::End)
        fatal_exit(18, "first Area-header not found in %s", path());
      if (status == FileListReader::Result::Error) fatal_exit(119, "error reading file %s", path());
    }
    if (open) index_.markup("</pre>\n");
  }

  /// The pages in book order; a group whose first area has no count ends the run as in the
  /// IPF book (21). With workers the pages are written ahead and taken here in order, so the
  /// listener hears of them and any error comes as without workers.
  void write_area_pages() {
    const std::vector<std::int64_t> starts = area_starts(scan_);
    const AreaPageFrame frame{plan_,     title_,          options_.headerMarkup,
                              language_, config_.fileUrl, options_.filterScripts};
    // Gives each area's group by the area's index, for workers that write pages out of step with
    // the loop below. The pointers go into plan_.groups, which must not change while they run.
    std::vector<const BookGroup*> groups(plan_.areas.size());
    for (const BookGroup& group : plan_.groups) {
      for (std::size_t i = group.first; i < group.first + group.count; ++i) groups[i] = &group;
    }
    WebPageWorkers workers(frame, config_.layout, scan_.fileListPath, starts, charset_,
                           folder_.building(), options_.listener != nullptr);
    // False when no workers are asked for, there are fewer than two pages, or readers or threads
    // can't be had; the loop then writes the pages itself.
    const bool ahead = workers.start(fileList_, groups, options_.pageWorkers);
    RunEndingHost host;
    AreaReader reading(config_.layout, fileList_, scan_.fileListPath, starts, host);
    std::size_t group = 0;
    for (std::size_t i = 0; i < plan_.areas.size(); ++i) {
      // group counts the groups begun so far. With groups starting at areas 0 and 3, area 3 raises
      // it to 2, and plan_.groups[group - 1] is the second group. The first group starts at area
      // 0, so group is at least 1 by then.
      if (group < plan_.groups.size() && plan_.groups[group].first == i) {
        const AreaRecord& first = *plan_.areas[i].record;
        // Tested only when the loop gets to the group, so the pages before it are told of first,
        // with workers or without.
        if (first.groupAreaCount == 0) fatal_exit(21, "no Areas in Group %s", first.group.c_str());
        ++group;
      }
      if (ahead) {
        take_area_page(i, workers);
      } else {
        write_own_area_page(i, plan_.groups[group - 1], frame, reading);
      }
    }
  }

  void write_own_area_page(std::size_t i, const BookGroup& group, const AreaPageFrame& frame,
                           AreaReader& reading) {
    BookArea& area = plan_.areas[i];
    HtmlFile page(decoder_);
    page.open(in_book(area.page));
    // The listener hears of the page after its file is open and before its entries, as it does
    // through take_next; a page that can't be created is not announced.
    if (options_.listener != nullptr)
      options_.listener->area_page(area.page, area_title(page, area));
    area.files = write_area_page(page, frame, i, group, reading, options_.listener);
    page.close();
  }

  void take_area_page(std::size_t i, WebPageWorkers& workers) {
    BookArea& area = plan_.areas[i];
    // Blocks until a worker has finished the page. take_next keeps its own count of pages, so it
    // must be called once for each area in order; i only picks the area for the title and the
    // result.
    const WebPageWorkers::PageResult page =
        workers.take_next(options_.listener, area_title(index_, area));
    if (page.failureCode != 0) {
      // errno is separate for each thread, so the worker's value travels in the result and is put
      // back here before fatal_exit runs.
      errno = page.failureErrno;
      fatal_exit(page.failureCode, "%s", page.failureMessage.c_str());
    }
    area.files = page.entries;
  }

  void write_trailer_page() {
    // An offset of 0 or less means no trailer; write_contents tests the same, so the page and the
    // link to it come together.
    if (scan_.trailerOffset <= 0) return;
    HtmlFile page(decoder_);
    page.open(in_book("trailer.html"));
    write_page_start(page, "Trailer - " + title_, language_);
    page.markup("<header>\n");
    page.markup(options_.headerMarkup);
    page.markup(
        "<nav class=\"pager\" aria-label=\"Book\">\n<a href=\"index.html\">Contents</a>\n</nav>\n"
        "<h1>Trailer</h1>\n</header>\n<main id=\"main\">\n"
        "<pre class=\"trailer\" tabindex=\"0\" role=\"region\" aria-label=\"The trailer\">\n");
    fileList_.seek(scan_.trailerOffset);
    std::string_view line;
    FileListReader::Result status;
    // status is declared outside the loop because both the end of the list and a read error stop
    // it, and only the error ends the run.
    while ((status = fileList_.read_line(line)) == FileListReader::Result::Line) {
      page.list_text(line.substr(0, stripped_length(line)));
      page.markup("\n");
    }
    if (status == FileListReader::Result::Error) fatal_exit(210, "error reading file %s", path());
    page.markup("</pre>\n</main>\n");
    write_page_end(page);
    page.close();
  }

  /// The groups at the top of the contents, each linked to its part of them.
  void write_group_list() {
    if (plan_.groups.empty()) return;
    index_.markup("<nav class=\"groups\" aria-label=\"Groups\">\n<ul>\n");
    for (const BookGroup& group : plan_.groups) {
      // The id needs no escape, being made of a-z, 0-9 and hyphens; the title is raw bytes and
      // goes through list_text.
      index_.markup("<li><a href=\"#" + group.id + "\">");
      index_.list_text(group.title);
      index_.markup("</a></li>\n");
    }
    index_.markup("</ul>\n</nav>\n");
  }

  /// The contents: each group with its counts and its areas, linked to their pages.
  void write_contents() {
    index_.markup("<nav class=\"contents\" aria-labelledby=\"contents\">\n"
                  "<h2 id=\"contents\">Contents</h2>\n");
    for (const BookGroup& group : plan_.groups) {
      std::int64_t files = 0;
      // Adds up the counts that write_area_pages stored; before that step they are still 0.
      for (std::size_t i = group.first; i < group.first + group.count; ++i)
        files += plan_.areas[i].files;
      index_.markup("<section id=\"" + group.id + "\">\n<h3>");
      index_.list_text(group.title);
      index_.markup("</h3>\n<p class=\"count\">");
      index_.utf8_text(plural(static_cast<std::int64_t>(group.count), "area", "areas") + ", " +
                       plural(files, "file", "files"));
      index_.markup("</p>\n<ul class=\"areas\">\n");
      for (std::size_t i = group.first; i < group.first + group.count; ++i) {
        const BookArea& area = plan_.areas[i];
        index_.markup("<li><a href=\"" + area.page + "\">");
        index_.list_text(area.record->name);
        index_.markup("</a> <span class=\"count\">");
        index_.utf8_text(plural(area.files, "file", "files"));
        index_.markup("</span></li>\n");
      }
      index_.markup("</ul>\n</section>\n");
    }
    if (scan_.trailerOffset > 0) index_.markup("<p><a href=\"trailer.html\">Trailer</a></p>\n");
    index_.markup("</nav>\n");
  }

  /// The page a web server shows for an address of the book's folder that leads nowhere.
  void write_missing_page() {
    HtmlFile page(decoder_);
    page.open(in_book("404.html"));
    write_page_start(page, "Page not found - " + title_, language_);
    page.markup("<header>\n");
    page.markup(options_.headerMarkup);
    page.markup("<h1>Page not found</h1>\n</header>\n<main id=\"main\">\n<p>");
    page.utf8_text(title_);
    page.markup(
        " has no page at this address. The <a href=\"index.html\">contents</a> lead to "
        "every area.</p>\n</main>\n");
    write_page_end(page);
    page.close();
  }

  const WebBookOptions& options_;
  const Configuration& config_;
  const ScanResult& scan_;
  FileListReader& fileList_;
  BookFolder& folder_;
  std::string charset_;
  TextDecoder decoder_;
  HtmlFile index_;
  std::string language_;  // the pages' language tag
  std::string title_;     // UTF-8
  BookPlan plan_;
};

}  // namespace

void write_web_book(const WebBookOptions& options, const Configuration& config,
                    const ScanResult& scan, FileListReader& fileList, BookFolder& folder) {
  // A writer serves one book: write() fills title_ and plan_ as it goes, so it runs once, on a
  // temporary.
  WebBookWriter(options, config, scan, fileList, folder).write();
}

}  // namespace zenta
