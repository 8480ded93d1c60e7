#include "index/scan.h"

#include <string_view>
#include <unordered_map>

#include "base/console.h"
#include "base/fatal.h"
#include "base/paths.h"
#include "base/text.h"

namespace zenta {

void open_file_list(const std::string& fileListName, FileListReader& reader, ScanResult& result) {
  std::string path = fileListName;
  if (!reader.open(path)) {
    path = fileListName + ".lst";
    if (!reader.open(path))
      fatal_exit(102, "cannot open file %s or %s", fileListName.c_str(), path.c_str());
  }
  result.fileListPath = path;
  result.basePath = cut_extension(path);
}

bool extract_area_name(const ListLayout& layout, std::string_view nameLine, std::string& name) {
  std::size_t begin = 0;
  if (!layout.nameTag.empty()) {
    const std::size_t tag = nameLine.find(layout.nameTag);
    if (tag == std::string_view::npos) return false;
    begin = tag + layout.nameTag.size();
  }
  std::string_view rest = nameLine.substr(begin);
  // NAMEEND cuts the name before NAMELEN does: a closing box bar or the like.
  if (!layout.nameEnd.empty()) rest = rest.substr(0, rest.find(layout.nameEnd));
  // NAMELEN counts as an unsigned number: a negative length takes the rest of the line.
  const std::size_t length = static_cast<std::uint32_t>(layout.nameLen);
  std::string taken(rest.substr(0, length));
  strip_trailing(taken);
  const std::size_t first = skip_blanks(taken);
  taken.erase(0, first);
  if (taken.size() > kMaxNameLength) taken.resize(kMaxNameLength);
  name = std::move(taken);
  return true;
}

namespace {

/// The state of one pass over the file list.
class Scanner {
 public:
  Scanner(const Configuration& config, FileListReader& reader, ScanResult& result,
          ScanObserver* observer)
      : config_(config),
        layout_(config.layout),
        reader_(reader),
        result_(result),
        observer_(observer) {
    // The first definition of each name decides; an index finds it without a linear search
    // of the whole table for every area.
    for (const AreaDefinition& definition : config_.definitions)
      firstDefinition_.emplace(definition.name, &definition);
  }

  void run() {
    std::string_view line;
    FileListReader::Result status;
    // Most lines begin with neither marker's first byte; one test passes them.
    const bool hasTrailer = !layout_.trailer.empty();
    const char headerStart = layout_.header.empty() ? '\0' : layout_.header[0];
    const char trailerStart = hasTrailer ? layout_.trailer[0] : headerStart;
    while ((status = reader_.read_line(line, raw_)) == FileListReader::Result::Line) {
      ++lineNumber_;
      const bool marked = !line.empty() && (line[0] == headerStart || line[0] == trailerStart);
      if (marked || layout_.header.empty()) {
        if (hasTrailer && starts_with(line, layout_.trailer)) {
          result_.trailerOffset = nextLineOffset_;
          foundTrailer_ = true;
          break;
        }
        if (starts_with(line, layout_.header)) handle_header(line);
      }
      if (!reader_.tell(nextLineOffset_)) fatal_exit(108, "cannot get filepos in %s", path());
    }
    if (!foundTrailer_ && status == FileListReader::Result::Error)
      fatal_exit(109, "error reading file %s", path());
    if (result_.areas.empty()) fatal_exit(20, "no Areas found in %s ", path());
    progress("\n %zu Areas found", result_.areas.size());
    progress("\n %d Areas in \"%s\"", undefinedCount_, kUndefinedGroup);
  }

 private:
  const char* path() const { return result_.fileListPath.c_str(); }

  /// Reads one line of a header block, which is not tested for HEADER or TRAILER.
  void read_header_line(std::string_view& line, int errorCode) {
    const FileListReader::Result status = reader_.read_line(line, raw_);
    if (status == FileListReader::Result::End)
      fatal_exit(50, "unexpected end of file in %s", path());
    if (status == FileListReader::Result::Error)
      fatal_exit(errorCode, "error reading file %s", path());
    ++lineNumber_;
  }

  void handle_header(std::string_view line) {
    // The reads before the header line, less those that ended inside a line, plus one.
    const std::int64_t headerLine =
        lineNumber_ - reader_.unended_reads() + (raw_.back() == '\n' ? 0 : 1);
    for (std::int64_t i = 1; i < layout_.nameLine; ++i) read_header_line(line, 212);
    std::string name;
    if (!extract_area_name(layout_, line, name)) {
      fatal_exit(3, "invalid Area-Header: Name not found in Line %lld\n%s",
                 static_cast<long long>(lineNumber_), std::string(raw_).c_str());
    }
    // The file's line of the name line, the last one read, counted as the header's.
    const std::int64_t nameLine =
        lineNumber_ - reader_.unended_reads() + (raw_.back() == '\n' ? 0 : 1);
    if (name.empty()) {
      progress("\n Warning: empy Areaname in Line %lld ", static_cast<long long>(lineNumber_));
      if (observer_ != nullptr) observer_->empty_area_name(nameLine, line);
      return;
    }
    AreaRecord record;
    record.headerOffset = nextLineOffset_;
    record.headerLine = headerLine;
    record.nameLine = nameLine;
    const AreaDefinition* definition = find_definition(name);
    if (definition != nullptr) {
      record.name = definition->name;
      record.group = definition->group;
    } else {
      record.name = std::move(name);
      record.group = kUndefinedGroup;
      ++undefinedCount_;
    }
    result_.areas.push_back(std::move(record));
    if (result_.areas.size() > kMaxAreas) fatal_exit(10, "too many Areas");
    const std::int64_t rest = std::int64_t{layout_.filesLine} - std::int64_t{layout_.nameLine};
    for (std::int64_t i = 0; i < rest; ++i) read_header_line(line, 223);
  }

  const AreaDefinition* find_definition(const std::string& name) const {
    const auto found = firstDefinition_.find(name);
    return found == firstDefinition_.end() ? nullptr : found->second;
  }

  const Configuration& config_;
  const ListLayout& layout_;
  FileListReader& reader_;
  ScanResult& result_;
  ScanObserver* observer_;
  std::string_view raw_;
  std::int64_t lineNumber_ = 0;  // reads so far: a line longer than 255 bytes counts twice
  std::int64_t nextLineOffset_ = 0;
  int undefinedCount_ = 0;
  bool foundTrailer_ = false;
  std::unordered_map<std::string_view, const AreaDefinition*> firstDefinition_;
};

}  // namespace

void scan_file_list(const Configuration& config, FileListReader& reader, ScanResult& result,
                    ScanObserver* observer) {
  progress("\n reading %s ", result.fileListPath.c_str());
  // From here on the reader hands out lines with their TABs expanded, for the scan and for
  // every writer after it (readers opened later, such as the page workers', are told alike).
  reader.set_tab_size(config.layout.tabSize);
  Scanner(config, reader, result, observer).run();
}

}  // namespace zenta
