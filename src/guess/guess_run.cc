#include "guess/guess_run.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "base/console.h"
#include "base/fatal.h"
#include "guess/config_text.h"
#include "guess/groups.h"
#include "guess/layout_guess.h"
#include "guess/sample.h"
#include "index/file_list.h"
#include "index/scan.h"

namespace zenta {

void run_guess(const std::string& fileListName) {
  FileListReader reader;
  ScanResult scan;
  open_file_list(fileListName, reader, scan);
  const char* path = scan.fileListPath.c_str();
  progress(" guessing the layout of %s ", path);
  struct stat status;
  const std::int64_t size =
      stat(path, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
  const ListSample sample = read_sample(reader, size, SampleLimits{});
  if (sample.readError != 0) {
    // As the scan would: a list that cannot be read is no list without structure.
    errno = sample.readError;
    fatal_exit(109, "error reading file %s", path);
  }
  const LayoutGuess guess = guess_layout(sample);
  if (!guess.found) {
    fatal_exit(70,
               "no area structure found in %s\n looked for: a line start that repeats and heads "
               "blocks of file entries\n nearest: %s",
               path, guess.nearest.c_str());
  }

  // The areas come from an ordinary scan of the whole list with the layout found.
  Configuration config;
  config.layout = guess.best.layout;
  config.layout.tabSize = guess.best.tabSize;
  reader.seek(0);
  scan_file_list(config, reader, scan);
  std::vector<std::string> names;
  names.reserve(scan.areas.size());
  for (const AreaRecord& area : scan.areas) names.push_back(area.name);

  GuessContext context;
  context.fileListPath = scan.fileListPath;
  context.listSize = size;
  context.sampledBytes = sample.sampledBytes;
  context.areasFound = scan.areas.size();
  const std::string text = configuration_text(guess, context, group_areas(names));
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    fatal_exit(131, "error writing file");
  progress("\n Success");
}

}  // namespace zenta
