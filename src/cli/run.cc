#include "cli/run.h"

#include <algorithm>
#include <optional>

#include "base/background_job.h"
#include "base/console.h"
#include "base/fatal.h"
#include "base/paths.h"
#include "base/text.h"
#include "cli/check_run.h"
#include "cli/help.h"
#include "cli/options.h"
#include "cli/thread_setting.h"
#include "cli/web_book_search.h"
#include "config/config_reader.h"
#include "guess/guess_run.h"
#include "html/book_folder.h"
#include "html/web_book.h"
#include "index/file_date.h"
#include "index/file_list.h"
#include "index/listings.h"
#include "index/scan.h"
#include "ipf/document.h"
#include "search/search_page.h"

namespace zenta {

namespace {

constexpr std::size_t kSystemNameLimit = 260;
constexpr std::size_t kLineLimit = 257;

int run_phases(const std::vector<std::string>& args) {
  bool systemNameGiven = false;
  std::string givenSystemName;
  RunOptions options = parse_arguments(args, &systemNameGiven, &givenSystemName);
  const ThreadPlan threads = threads_from_environment();
  allow_background_threads(threads.backgroundWrites);
  if (options.check)
    return run_check(options,
                     systemNameGiven ? givenSystemName : derive_system_name(options.fileListName));
  if (options.guess) {
    // Standard output carries only the configuration; every console line goes to stderr.
    struct Restore {
      std::FILE* out = console().out;
      ~Restore() { console().out = out; }
    } restore;
    console().out = console().err;
    // The configuration goes to the console's own output (stdout unless a test moved it).
    run_guess(options.fileListName, restore.out);
    return 0;
  }
  echo_options(options);
  options.outputPlace.check_folder();
  options.systemName = systemNameGiven ? givenSystemName : derive_system_name(options.fileListName);
  // The web book takes the name as UTF-8 text and escapes it itself.
  const std::string plainSystemName = options.systemName;
  if (!options.html) ipf_escape(options.systemName, kSystemNameLimit);

  const Configuration config = read_configuration(options.configPath);
  register_input(options.configPath);

  FileListReader fileList;
  ScanResult scan;
  open_file_list(options.fileListName, fileList, scan);
  register_input(scan.fileListPath);
  std::string dateText;
  std::string plainDateText;
  if (options.dateInTitle) {
    std::string scratch;
    if (file_list_date(scan.fileListPath, scratch) == 0) {
      plainDateText = scratch;
      dateText = scratch;
      if (!options.html) ipf_escape(dateText, kLineLimit);
    }
  }
  scan_file_list(config, fileList, scan);
  // The web book's folder is checked before anything is written.
  std::optional<BookFolder> webBook;
  if (options.html) {
    webBook.emplace(options.outputPlace.path_for(web_book_folder_name(scan.fileListPath)));
    webBook->check();
  }
  // The output folder appears only once the configuration and the scan have passed.
  options.outputPlace.create_folder();
  write_listings(scan, config, options.outputPlace);

  if (options.listsOnly) {
    progress("\n Success");
    return 0;
  }
  if (webBook) {
    WebBookOptions webOptions;
    webOptions.systemName = plainSystemName;
    webOptions.dateText = plainDateText;
    webOptions.omitUndefined = options.omitUndefined;
    // The pages are written ahead on the IPF book's page workers, at most four: more would
    // only hold more buffers, as the search gathers its words on at most four threads too.
    webOptions.pageWorkers = std::min(threads.pageWorkers, 4u);
    // The search gathers its words on as many threads as the IPF book renders pages on
    // (at most four), or on none at all.
    const unsigned helpers = threads.backgroundWrites ? std::clamp(threads.pageWorkers, 1u, 4u) : 0;
    WebBookSearch search(plainSystemName, plainDateText,
                         config.language.empty() ? "en" : config.language, helpers);
    webOptions.headerMarkup = search::search_box_markup();
    webOptions.filterScripts = search::filter_scripts_markup();
    webOptions.listener = &search;
    write_web_book(webOptions, config, scan, fileList, *webBook);
    return 0;
  }
  write_document(options, config, scan, fileList, dateText, threads.pageWorkers);
  return 0;
}

}  // namespace

int run_zenta(const std::vector<std::string>& args) {
  if (args.empty()) {
    show_usage();
    return 0;
  }
  switch (info_request(args)) {
    case InfoRequest::Help:
      show_help();
      return 0;
    case InfoRequest::Version:
      show_version();
      return 0;
    case InfoRequest::None:
      break;
  }
  clear_inputs();
  int exitCode = 0;
  try {
    exitCode = run_phases(args);
  } catch (const RunEnded& ended) {
    clear_inputs();
    return ended.exitCode;
  }
  clear_inputs();
  return exitCode;
}

}  // namespace zenta
