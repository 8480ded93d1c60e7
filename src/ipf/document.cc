/*
 * Turns the scanned area table into an IPF book by rereading the file list at recorded offsets.
 * write() fixes the sequence: title, the lines before the first area header, a page about the
 * tool, the areas with their group sections, then the trailer. Area bodies come from worker
 * threads or are rendered in turn, while headings and splits stay on the calling thread. Output
 * passes through one open file, which a split run closes and replaces between areas. A shared line
 * count, restarted with each title, decides when that happens. Errors end the run with a numeric
 * code.
 */
#include "ipf/document.h"

#include <algorithm>
#include <cerrno>
#include <new>

#include "base/console.h"
#include "base/fatal.h"
#include "base/output_file.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/version.h"
#include "ipf/area_page.h"
#include "ipf/page_workers.h"

namespace zenta {

namespace {

constexpr std::size_t kLineLimit = 257;
// Both limits are compared with pages_.lineBudget and must be exceeded: a group change at 4500
// stays in the current file, at 4501 it opens the next one.
constexpr std::int64_t kSplitAtGroupChange = 4500;
constexpr std::int64_t kSplitInsideGroup = 6000;
constexpr Markup kLinePrefix("\n");

// The page about the tool: fixed text of the program, written as IPF markup.
constexpr const char* kAuthor = "the ZENTA project";
constexpr const char* kFidoContact = "none";
// The contact texts reach write_out without escaping, so a colon or at sign in them has to be
// spelled as an IPF symbol already.
constexpr const char* kInternetContact = "zenta&atsign.example.org";
constexpr const char* kCompuServeContact = "none";
constexpr const char* kWebContact = "https&colon.//zenta.example.org";

/// Writes the document: the first file's frame, the group sections, the area pages, the
/// /split series and the trailer.
class DocumentWriter {
 public:
  DocumentWriter(const BookOptions& options, const Configuration& config, const ScanResult& scan,
                 FileListReader& fileList, const std::string& dateText, unsigned pageWorkers)
      : pageWorkers_(pageWorkers),
        options_(options),
        layout_(config.layout),
        scan_(scan),
        fileList_(fileList),
        dateText_(dateText),
        areaStarts_(area_starts(scan)),
        pages_(config.layout, fileList, scan.fileListPath, areaStarts_) {}

  void write() {
    open_output(options_.split ? "zenta01.ipf" : ipf_output_name(scan_.fileListPath), 111);
    out_.write(std::string(".* created by ZENTA V") + kVersion + "\n");
    write_title(":userdoc.\n:title.Filelist of  ");
    write_leading_section();
    write_about_section();
    // write_about_section counts nothing itself, so its share is added here as a flat amount. With
    // 10 leading lines the areas start at 2 + 3 + 10 + 25 = 40.
    pages_.lineBudget += 25;
    try {
      pages_.reader.reserve_description(kInitialDescriptionCapacity);
    } catch (const std::bad_alloc&) {
      fatal_exit(23, "out of memory");
    }
    pages_.descriptionCapacity = kInitialDescriptionCapacity;
    write_areas();
    write_trailer();
    out_.write(Markup("\n\n:euserdoc."));
    out_.close();
    progress("\n longest file-description: %lld (%lld) bytes",
             static_cast<long long>(pages_.longestDescription),
             static_cast<long long>(pages_.longestEscaped));
    progress("\n Success");
    fileList_.close();
  }

 private:
  const char* path() const { return scan_.fileListPath.c_str(); }

  // The path passes guard_against_input before anything is opened. openError is the exit code for
  // a failed open: 111 for the first file, 115 for later ones of the series.
  void open_output(const std::string& name, int openError) {
    const std::string path = options_.outputPlace.path_for(name);
    guard_against_input(path);
    if (!out_.open(path)) fatal_exit(openError, "cannot open file %s", path.c_str());
    progress("\n creating %s", path.c_str());
  }

  /// The title, with the file list's date when /d found one; a long title is written whole.
  void write_title(const char* opening) {
    std::string title = opening + options_.systemName;
    if (options_.dateInTitle && !dateText_.empty()) title += ",  " + dateText_;
    out_.write(title);
    // Assigned, not added: a title opens a new file, so the count restarts with the :userdoc. and
    // :title. lines.
    pages_.lineBudget = 2;
  }

  // Copies the list from offset 0 up to the first line that starts with the area header. That
  // header line is read but not written, as reading an area seeks back to its own start.
  void write_leading_section() {
    fileList_.seek(0);
    write_out(out_, "\n:h1.%s\n:p.", options_.systemName.c_str());
    out_.write(Markup("\n:lines align=left."));
    out_.write(Markup("\n:font facename=Courier size=10x10."));
    pages_.lineBudget += 3;
    std::string_view line;
    if (fileList_.read_line(line) != FileListReader::Result::Line)
      fatal_exit(117, "error reading file %s", path());
    while (!starts_with(line, layout_.header)) {
      write_escaped_line(line);
      pages_.lineBudget += 1;
      const FileListReader::Result status = fileList_.read_line(line);
      if (status == FileListReader::Result::End)
        fatal_exit(18, "first Area-header not found in %s", path());
      if (status == FileListReader::Result::Error) fatal_exit(119, "error reading file %s", path());
    }
    out_.write(Markup("\n:elines.\n"));
  }

  // Drops what stripped_length leaves off the end of the line, then escapes the rest behind a
  // newline. A result over kLineLimit ends the run with code 26.
  void write_escaped_line(std::string_view line) {
    if (out_.write_escaped(kLinePrefix, line.substr(0, stripped_length(line)), kLineLimit) ==
        kTooLong)
      fatal_exit(26, "too many symbols in description");
  }

  void write_about_section() {
    out_.write(Markup("\n:h1.ZENTA\n:p."));
    out_.write(Markup("\n:lines align=center.\n:p."));
    out_.write(Markup("\n\nthis document has been created by"));
    out_.write(Markup("\n:font facename=Helv size=24x18."));
    write_out(out_, "\n\nZENTA Version %s", kVersion);
    out_.write(Markup("\n:font facename=default."));
    write_out(out_, "\n\nwritten by %s", kAuthor);
    out_.write(Markup("\n:elines.\n"));
    out_.write(Markup("\n:font facename=Courier size=10x10."));
    out_.write(Markup("\n:lines align=left.\n:p.\n"));
    out_.write(Markup("\nYou can reach me at"));
    write_out(out_, "\n:p.  Fido&colon.            %s", kFidoContact);
    write_out(out_, "\n  Internet&colon.        %s", kInternetContact);
    write_out(out_, "\n  CompuServe&colon.      %s", kCompuServeContact);
    write_out(out_, "\n  World Wide Web&colon.  %s", kWebContact);
    out_.write(Markup("\n:font facename=default.\n:p."));
    out_.write(Markup("\n:elines.\n"));
  }

  void write_areas() {
    const std::vector<AreaRecord>& areas = scan_.areas;
    auto left_out = [&](const AreaRecord& area) {
      return options_.omitUndefined && area.group == kUndefinedGroup;
    };
    // take_next hands out bodies by position alone, so this list must apply the same filter, in
    // the same order, as the loop below.
    std::vector<const AreaRecord*> included;
    for (const AreaRecord& area : areas) {
      if (!left_out(area)) included.push_back(&area);
    }
    // The bodies of the pages are rendered ahead on workers where the machine has the cores;
    // the headings, group sections and splits stay here, in order.
    PageWorkers workers(layout_, scan_.fileListPath, areaStarts_);
    const bool ahead = workers.start(fileList_, included, pageWorkers_);
    for (std::size_t i = 0; i < areas.size(); ++i) {
      const AreaRecord& area = areas[i];
      if (left_out(area)) continue;
      // The comparison ignores case, so areas under "Games" and "GAMES" share one section.
      const bool groupChanged = compare_nocase(previousGroup_, area.group) != 0;
      // Must precede the group section: a split inside a group sets continuedGroup_, which makes
      // the next line repeat the group heading in the new file.
      if (options_.split) split_check(groupChanged);
      if (groupChanged || continuedGroup_) write_group_section(i);
      write_area_heading(pages_, out_, area, groupTitle_);
      if (ahead) {
        take_rendered_body(workers);
      } else {
        write_area_body(pages_, out_, area);
      }
    }
  }

  // Copies the next body into out_ and merges its counters, so split_check and the closing figures
  // see the same totals as when pages are rendered in turn.
  void take_rendered_body(PageWorkers& workers) {
    const PageWorkers::PageResult body = workers.take_next(out_, pages_.longestDescription);
    pages_.lineBudget += body.lineBudget;
    pages_.longestDescription = std::max(pages_.longestDescription, body.longestDescription);
    pages_.longestEscaped = std::max(pages_.longestEscaped, body.longestEscaped);
    pages_.descriptionCapacity =
        std::max(pages_.descriptionCapacity, description_capacity_for(pages_.longestDescription));
    // Handled last, when the bytes made before the error are already in out_. errno is separate
    // for each thread, so the worker's saved value is restored here first.
    if (body.failureCode != 0) {
      errno = body.failureErrno;
      fatal_exit(body.failureCode, "%s", body.failureMessage.c_str());
    }
  }

  /// Starts the next file of the series at a group change past 4500 counted lines, or inside
  /// a group past 6000; a group cut this way goes on under " (Part 2)".
  void split_check(bool groupChanged) {
    const std::int64_t budget = pages_.lineBudget;
    // At a count of 5000 a group change splits and an area inside a group does not; at 6001 both
    // do. The test runs between areas, so one long area can carry a file well past either limit.
    if (!groupChanged && budget <= kSplitInsideGroup) return;
    if (budget <= kSplitAtGroupChange) return;
    out_.write(Markup("\n\n:euserdoc."));
    out_.close();
    ++partNumber_;
    char name[32];
    std::snprintf(name, sizeof name, "zenta%02d.ipf", partNumber_);
    open_output(name, 115);
    // At a group change the flag stays unset, since the new group gets its full section anyway.
    if (budget > kSplitInsideGroup && !groupChanged) continuedGroup_ = true;
    write_title(":userdoc.\n:title.Filelist of ");
  }

  // Relies on a group's areas standing next to each other from `first` on. A group of 10 areas
  // adds 2 + 3 + 10 + 1 = 16 to the count; a continued group adds 2, as its area list is not
  // repeated.
  void write_group_section(std::size_t first) {
    const AreaRecord& area = scan_.areas[first];
    previousGroup_ = area.group;
    groupTitle_ = area.group;
    if (continuedGroup_) groupTitle_ += " (Part 2)";
    ipf_escape(groupTitle_, kLineLimit);
    write_out(out_, "\n\n:h1.%s", groupTitle_.c_str());
    write_out(out_, "\n:p.Group: %s", groupTitle_.c_str());
    pages_.lineBudget += 2;
    if (!continuedGroup_) {
      const std::uint32_t count = area.groupAreaCount;
      if (count == 0) fatal_exit(21, "no Areas in Group %s", area.group.c_str());
      write_out(out_, "\n:p.%u Areas\n:sl compact.", count);
      pages_.lineBudget += 3;
      // Keeps the list inside the table: with 5 areas, first 3 and count 4, it stops at 5.
      const std::size_t end = std::min(scan_.areas.size(), first + count);
      for (std::size_t j = first; j < end; ++j) {
        std::string name = scan_.areas[j].name;
        ipf_escape(name, kLineLimit);
        write_out(out_, "\n:li.   %s", name.c_str());
        pages_.lineBudget += 1;
      }
      out_.write(Markup("\n:esl."));
      pages_.lineBudget += 1;
    }
    // Cleared once the heading is out, or every following area would get a group section of its
    // own.
    continuedGroup_ = false;
  }

  // An offset of zero or less means there is no trailer. Its lines are not counted, because no
  // split can follow.
  void write_trailer() {
    if (scan_.trailerOffset <= 0) return;
    out_.write(Markup("\n\n:h1.Trailer"));
    out_.write(Markup("\n:lines align=left."));
    out_.write(Markup("\n:font facename=Courier size=10x10.\n:p.\n"));
    fileList_.seek(scan_.trailerOffset);
    std::string_view line;
    FileListReader::Result status;
    while ((status = fileList_.read_line(line)) == FileListReader::Result::Line)
      write_escaped_line(line);
    if (status == FileListReader::Result::Error) fatal_exit(210, "error reading file %s", path());
    out_.write(Markup("\n:elines."));
  }

  const unsigned pageWorkers_;
  const BookOptions& options_;
  const ListLayout& layout_;
  const ScanResult& scan_;
  FileListReader& fileList_;
  const std::string& dateText_;
  // Declared before pages_, whose constructor receives it: members are initialized in declaration
  // order.
  const std::vector<std::int64_t> areaStarts_;
  PageContext pages_;
  OutputFile out_;
  // Kept unescaped for comparison with the next area's group, whereas groupTitle_ holds the
  // escaped heading text, with any part suffix.
  std::string previousGroup_;
  std::string groupTitle_;
  // Starts at 1 because write() names the first file itself; the first split gives zenta02.ipf.
  int partNumber_ = 1;
  bool continuedGroup_ = false;
};

}  // namespace

std::string ipf_output_name(const std::string& fileListPath) {
  return output_stem(fileListPath) + ".ipf";
}

void write_document(const BookOptions& options, const Configuration& config, const ScanResult& scan,
                    FileListReader& fileList, const std::string& dateText, unsigned pageWorkers) {
  // The writer keeps references to these arguments, which is sound because the temporary lasts
  // only for this statement.
  DocumentWriter(options, config, scan, fileList, dateText, pageWorkers).write();
}

}  // namespace zenta
