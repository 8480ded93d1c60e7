#pragma once

#include <algorithm>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>

#include "base/text.h"
#include "reading/area_reader.h"
#include "reading/line_rules.h"

namespace zenta {

/// True unless the sink's type says that it never looks at where its lines lie
/// (`static constexpr bool kIgnoresPlaces = true;`): the reading then does not work them out.
template <typename Sink>
constexpr bool wants_places() {
  if constexpr (requires { Sink::kIgnoresPlaces; }) {
    return !Sink::kIgnoresPlaces;
  } else {
    return true;
  }
}

/// The reading of one area; it lives for the area only. A template over the sink, so that a
/// writer of a final type gets its calls inlined into the loop over the lines.
template <typename Sink>
class AreaPass {
 public:
  AreaPass(AreaReader& reader, Sink& sink)
      : reader_(reader),
        layout_(reader.layout_),
        fileList_(reader.fileList_),
        sink_(sink),
        dc_(reader.layout_.descriptionColumn),
        nameWidth_(entry_name_width(reader.layout_)),
        lastUntested_(last_untested_read(reader.layout_)) {}

  void read(const AreaRecord& area) {
    fileList_.seek(area.headerOffset, read_ahead_for(area.headerOffset));
    firstLine_ = area.headerLine;
    ReadLine line;
    for (std::int64_t i = 1; i < layout_.filesLine; ++i) {
      read_or_fail(line, 51, 112);
      line.text = trimmed(line.asRead);
      sink_.header_line(line);
    }
    sink_.header_end();

    read_or_fail(line, 52, 213);
    bool more = true;
    while (more) {
      // A line the scan read as part of the header block cannot end the area: the scan
      // found no header there, so the next area starts further on.
      if (ends_area(layout_, line.asRead) && reads_ > lastUntested_) {
        const bool header = starts_with(line.asRead, layout_.header);
        sink_.area_end(header ? AreaEnd::NextArea : AreaEnd::Trailer, line.place);
        return;
      }
      if (is_file_entry(line.asRead, dc_, nameWidth_)) {
        more = read_file_entry(line);
      } else {
        line.text = trimmed(line.asRead);
        sink_.other_line(line);
        more = read_next(line, 113);
      }
    }
    sink_.area_end(AreaEnd::EndOfFile, kPlaces ? next_place() : LinePlace{});
  }

 private:
  static std::string_view trimmed(std::string_view line) {
    return line.substr(0, stripped_length(line));
  }

  /// Where reading may stop for the area at `offset`: one read past the next area's start.
  std::int64_t read_ahead_for(std::int64_t offset) const {
    const std::vector<std::int64_t>& starts = reader_.areaStarts_;
    const auto next = std::upper_bound(starts.begin(), starts.end(), offset);
    if (next == starts.end()) return -1;
    return *next + static_cast<std::int64_t>(kMaxRead) + 1;
  }

  [[noreturn]] void fail(int code, const char* what, bool withPath) {
    const int savedErrno = errno;
    std::string message = what;
    if (withPath) message += reader_.fileListPath_;
    errno = savedErrno;
    reader_.host_->fail(code, message);
  }

  static constexpr bool kPlaces = wants_places<Sink>();

  /// The last of an area's reads, counted from its header line as read 1, that the scan
  /// did not test for HEADER or TRAILER: it reads on to the name line and to FILESLINE.
  static std::int64_t last_untested_read(const ListLayout& layout) {
    const std::int64_t nameLine = layout.nameLine;
    const std::int64_t filesLine = layout.filesLine;
    return 1 + std::max<std::int64_t>(nameLine - 1, 0) +
           std::max<std::int64_t>(filesLine - nameLine, 0);
  }

  /// Where the next line begins.
  LinePlace next_place() const {
    return {fileList_.next_offset(), firstLine_ + reads_ - fileList_.unended_reads()};
  }

  /// Reads the next line and notes where it lies.
  FileListReader::Result read(ReadLine& line) {
    if constexpr (kPlaces) line.place = next_place();
    const FileListReader::Result status = fileList_.read_line(line.asRead);
    reads_ += status == FileListReader::Result::Line;
    return status;
  }

  void read_or_fail(ReadLine& line, int endCode, int errorCode) {
    const FileListReader::Result status = read(line);
    if (status == FileListReader::Result::End) fail(endCode, "unexpected end of file in ", true);
    if (status == FileListReader::Result::Error) fail(errorCode, "error reading file ", true);
  }

  /// Reads the next line after the header block; false at the end of the file.
  bool read_next(ReadLine& line, int errorCode) {
    const FileListReader::Result status = read(line);
    if (status == FileListReader::Result::Error) fail(errorCode, "error reading file ", true);
    return status == FileListReader::Result::Line;
  }

  /// Hands on a file entry and its joined description; leaves in `line` the first line
  /// after it that does not continue the description. False when the file ended.
  bool read_file_entry(ReadLine& line) {
    const std::string_view entry = line.asRead;
    const std::size_t n = stripped_length(entry);
    const std::size_t dc = static_cast<std::size_t>(dc_);  // is_file_entry holds: dc >= 3
    DescriptionBuffer& description = reader_.description_;
    description.clear();
    or_out_of_memory([&] {
      if (n >= dc) description.assign(entry.substr(dc - 1, n - (dc - 1)));
    });
    line.text = entry.substr(0, n);
    // The term keeps the blanks that stand before the description column.
    sink_.entry_term(line, entry.substr(0, std::min(n, dc - 2)));

    std::int64_t continuations = 0;
    bool more;
    while ((more = read_next(line, 215)) && starts_with_blanks(line.asRead, dc - 2)) {
      const std::string_view rest =
          line.asRead.size() > dc - 1 ? line.asRead.substr(dc - 1) : std::string_view();
      or_out_of_memory([&] { description.join_continuation(rest.substr(skip_blanks(rest))); });
      ++continuations;
    }
    sink_.entry_description(description.view(), continuations);
    return more;
  }

  /// Runs an allocation; one that fails ends the reading with error 24.
  template <typename Allocation>
  void or_out_of_memory(Allocation allocation) {
    try {
      allocation();
    } catch (const std::bad_alloc&) {
      fail(24, "out of memory", false);
    } catch (const std::length_error&) {
      fail(24, "out of memory", false);
    }
  }

  AreaReader& reader_;
  const ListLayout& layout_;
  FileListReader& fileList_;
  Sink& sink_;
  const std::int32_t dc_;
  const std::int32_t nameWidth_;     // NAMEWIDTH: a file entry has a blank after this many bytes
  const std::int64_t lastUntested_;  // see last_untested_read()
  std::int64_t firstLine_ = 0;       // the file's line of the area's first line
  std::int64_t reads_ = 0;           // lines read since the seek to the area
};

/// Reads one area's lines into `sink`, which may be of any type with the calls of AreaSink.
template <typename Sink>
void read_area(AreaReader& reader, const AreaRecord& area, Sink& sink) {
  AreaPass<Sink>(reader, sink).read(area);
}

}  // namespace zenta
