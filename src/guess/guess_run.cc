#include "guess/guess_run.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "base/console.h"
#include "base/fatal.h"
#include "guess/config_text.h"
#include "guess/groups.h"
#include "guess/layout_guess.h"
#include "guess/sample.h"
#include "index/file_list.h"
#include "index/scan.h"

namespace zenta {

namespace {

/// Error reports of the scan held back while it lives, so that one kind of failure can be
/// answered instead of reported.
class HeldErrors {
 public:
  HeldErrors() : stream_(open_memstream(&text_, &size_)), saved_(console().err) {
    if (stream_ != nullptr) console().err = stream_;
  }
  ~HeldErrors() {
    release();
    std::free(text_);
  }
  HeldErrors(const HeldErrors&) = delete;
  HeldErrors& operator=(const HeldErrors&) = delete;

  /// Writes what was held to the console's error stream after all.
  void report() {
    release();
    if (text_ != nullptr) std::fwrite(text_, 1, size_, console().err);
  }

 private:
  void release() {
    if (stream_ == nullptr) return;
    std::fclose(stream_);
    stream_ = nullptr;
    console().err = saved_;
  }

  char* text_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
  std::FILE* saved_;
};

/// The scan of the whole list with the layout found. A name line further on than the
/// sample that lacks NAMETAG (error 3) makes the layout go without it: the scan runs once
/// more, the names from column 1 of their lines. Every other error ends the run as usual.
void scan_whole_list(LayoutGuess& guess, FileListReader& reader, ScanResult& scan) {
  Configuration config;
  config.layout = guess.best.layout;
  config.layout.tabSize = guess.best.tabSize;
  const ScanResult start = scan;
  reader.seek(0);
  {
    HeldErrors held;
    try {
      scan_file_list(config, reader, scan);
      return;
    } catch (const RunEnded& ended) {
      if (ended.exitCode != 3 || config.layout.nameTag.empty()) {
        held.report();
        throw;
      }
    }
  }
  guess.droppedTag = guess.best.layout.nameTag;
  guess.best.layout.nameTag.clear();
  guess.best.layout.nameLen = std::max(guess.best.layout.nameLen, kNameLengthKept);
  config.layout = guess.best.layout;
  config.layout.tabSize = guess.best.tabSize;
  progress("\n a name line of the list lacks \"%s\": names from column 1",
           guess.droppedTag.c_str());
  scan = start;
  reader.seek(0);
  scan_file_list(config, reader, scan);
}

}  // namespace

void run_guess(const std::string& fileListName, std::FILE* configOut, const SampleLimits& limits) {
  FileListReader reader;
  ScanResult scan;
  open_file_list(fileListName, reader, scan);
  const char* path = scan.fileListPath.c_str();
  progress(" guessing the layout of %s ", path);
  struct stat status;
  const std::int64_t size =
      stat(path, &status) == 0 ? static_cast<std::int64_t>(status.st_size) : 0;
  const ListSample sample = read_sample(reader, size, limits);
  if (sample.readError != 0) {
    // As the scan would: a list that cannot be read is no list without structure.
    errno = sample.readError;
    fatal_exit(109, "error reading file %s", path);
  }
  LayoutGuess guess = guess_layout(sample);
  if (!guess.reason.empty())
    fatal_exit(70, "no area structure found in %s\n %s", path, guess.reason.c_str());
  if (!guess.found) {
    fatal_exit(70,
               "no area structure found in %s\n looked for: a line start that repeats and heads "
               "blocks of file entries\n nearest: %s",
               path, guess.nearest.c_str());
  }

  // The areas come from an ordinary scan of the whole list with the layout found.
  scan_whole_list(guess, reader, scan);
  std::vector<std::string> names;
  names.reserve(scan.areas.size());
  for (const AreaRecord& area : scan.areas) names.push_back(area.name);

  GuessContext context;
  context.fileListPath = scan.fileListPath;
  context.listSize = size;
  context.sampledBytes = sample.sampledBytes;
  context.areasFound = scan.areas.size();
  const std::string text = configuration_text(guess, context, group_areas(names));
  if (std::fwrite(text.data(), 1, text.size(), configOut) != text.size() ||
      std::fflush(configOut) != 0)
    fatal_exit(131, "error writing file");
  progress("\n Success");
}

}  // namespace zenta
