/*
 * Rehearses a run and reports what it finds. One Report is shared by the check objects, and it
 * must exist before the configuration is read, because the readers call those objects back as they
 * go. Control runs from the configuration to the scan, then over the lines and areas of the list,
 * and last to the outputs the run would make. A fatal error in a reader ends the run before the
 * summary line.
 */
#include "cli/check_run.h"

#include <set>

#include "base/console.h"
#include "base/paths.h"
#include "base/text.h"
#include "check/area_check.h"
#include "check/book_check.h"
#include "check/config_check.h"
#include "check/list_check.h"
#include "check/name_check.h"
#include "check/output_check.h"
#include "check/report.h"
#include "config/config_reader.h"
#include "html/book_folder.h"
#include "index/area_order.h"
#include "index/file_date.h"
#include "index/file_list.h"
#include "index/scan.h"
#include "ipf/area_page.h"
#include "ipf/document.h"
#include "ipf/wrap.h"
#include "reading/area_reader.h"

namespace zenta {

namespace {

// Must equal the constant of the same name in cli/run.cc, whose limit this check predicts. An
// escaped name of 259 bytes passes, one of 260 gets the warning.
constexpr std::size_t kSystemNameLimit = 260;

/// Sends the progress lines to the error stream while it lives; the report keeps the
/// output stream.
class ProgressToErrors {
 public:
  // The initializer saves the stream before the body replaces it.
  ProgressToErrors() : out_(console().out) { console().out = console().err; }
  ~ProgressToErrors() {
    console().out = out_;
    console().lineOpen = false;
  }
  // Not copyable: a copy that died first would put the output stream back while the original still
  // lives.
  ProgressToErrors(const ProgressToErrors&) = delete;
  ProgressToErrors& operator=(const ProgressToErrors&) = delete;
  std::FILE* report_stream() const { return out_; }

 private:
  std::FILE* out_;
};

IpfRules ipf_rules() {
  IpfRules rules;
  rules.descriptionCapacity = description_capacity_for;
  // Counts the pieces a long text is cut into: each break starts a new piece one past it, and a
  // text of at most kMaxPiece bytes is one piece. The subtraction is unsigned, so start must never
  // pass the end of the text.
  rules.definitions = [](std::string_view escaped) {
    std::int64_t pieces = 1;
    for (std::size_t start = 0; escaped.size() - start > kMaxPiece; ++pieces)
      start = find_break(escaped, start) + 1;
    return pieces;
  };
  return rules;
}

// Names with the same folded form count as one group; a scan without areas gives 0.
std::int64_t count_groups(const ScanResult& scan) {
  std::set<std::string> groups;
  for (const AreaRecord& area : scan.areas) {
    groups.insert(folded_case(area.group));
  }
  return static_cast<std::int64_t>(groups.size());
}

}  // namespace

int run_check(RunOptions options, const std::string& systemName) {
  // Comes first, so that the echo lines already go to the error stream, and before the report,
  // which takes the saved stream from it.
  ProgressToErrors progressToErrors;
  Report report(progressToErrors.report_stream());
  echo_options(options);
  options.outputPlace.check_folder();
  const bool ipfBook = !options.listsOnly && !options.html;

  // A system name that escapes too long ends every run but a web book's before the
  // configuration is read.
  options.systemName = systemName;
  if (!options.html) {
    const std::size_t escaped = escaped_length(systemName);
    if (escaped >= kSystemNameLimit) {
      report.warning({"zenta", 0}, "the system name is " + std::to_string(escaped) +
                                       " bytes long once escaped (259 at most): the run "
                                       "would end with error 26");
    } else {
      // Escaped only when it fits, so that a name that is too long costs a warning and the check
      // goes on with the name as given.
      ipf_escape(options.systemName, kSystemNameLimit);
    }
  }

  ConfigCheck configCheck(report, options.configPath);
  // configCheck also gets the lines read when a bad value or a read error then ends the run.
  const Configuration config = read_configuration(options.configPath, &configCheck);
  register_input(options.configPath);

  FileListReader fileList;
  ScanResult scan;
  open_file_list(options.fileListName, fileList, scan);
  register_input(scan.fileListPath);
  std::string dateText;
  if (options.dateInTitle) {
    std::string scratch;
    // Without a readable date the text stays empty and the check goes on.
    if (file_list_date(scan.fileListPath, scratch) == 0) dateText = scratch;
  }
  check_line_ends(report, scan.fileListPath);
  ScanCheck scanCheck(report, config.layout, scan.fileListPath);
  scan_file_list(config, fileList, scan, &scanCheck);
  // The web book's folder is checked where the run checks it; its errors end the run.
  if (options.html)
    BookFolder(options.outputPlace.path_for(web_book_folder_name(scan.fileListPath))).check();
  configCheck.after_scan(config, scan);
  check_area_names(report, scan);

  ListPassOptions pass;
  pass.lookForTabs = !configCheck.has_key("TABSIZE");
  pass.ipfLineLimit = ipfBook;
  check_list_lines(report, config.layout, fileList, scan, pass);

  // The areas in the order of the list, read as every writer reads them.
  const IpfRules rules = ipf_rules();
  // areaCheck gets a pointer to the rules, which are therefore declared before it and outlive it;
  // null means that no IPF book would be written.
  AreaCheck areaCheck(report, config.layout, options, scan.fileListPath,
                      ipfBook ? &rules : nullptr);
  const std::vector<std::int64_t> starts = area_starts(scan);
  AreaReader reader(config.layout, fileList, scan.fileListPath, starts, areaCheck);
  for (const AreaRecord& area : scan.areas) {
    // Announces the area before the reader hands over what it finds there.
    areaCheck.begin_area(area);
    reader.read(area, areaCheck);
  }
  areaCheck.finish(reader);

  std::vector<std::string> outputs = {scan.basePath + ".are", scan.basePath + ".txt"};
  if (ipfBook) {
    BookFacts book;
    book.systemName = options.systemName;
    book.dateText = dateText;
    book.split = options.split;
    book.omitUndefined = options.omitUndefined;
    book.leadingLines = count_leading_lines(config.layout, fileList);
    book.areas = scan.areas;
    put_in_book_order(book.areas, config);
    // Points into areaCheck, so it is taken only after every area has been read and finished.
    book.pageLines = &areaCheck.page_lines();
    book.fileListPath = scan.fileListPath;
    for (std::string& file : check_book(report, book, ipf_output_name(scan.fileListPath)))
      outputs.push_back(std::move(file));
  }
  // Done once all names are collected, so that the listings and the book files get their folder in
  // the same way.
  for (std::string& output : outputs) output = options.outputPlace.path_for(output);
  if (options.outputFolderGiven) check_output_folder(report, options.outputFolder);
  check_outputs(report, outputs, options.outputFolderGiven);

  Report::Totals totals = areaCheck.totals();
  totals.areas = static_cast<std::int64_t>(scan.areas.size());
  totals.groups = count_groups(scan);
  report.summary(totals);
  return report.warnings() > 0 ? 1 : 0;
}

}  // namespace zenta
