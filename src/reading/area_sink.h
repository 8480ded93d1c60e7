#pragma once

#include <cstdint>
#include <string_view>

namespace zenta {

/// Where a line as read begins in the file list. Both count the file's own bytes and lines,
/// whatever TAB expansion made of the line.
struct LinePlace {
  std::int64_t offset = 0;  // byte offset of the line's first byte
  std::int64_t line = 0;    // the file's line it lies on, from 1: line feeds before it, plus 1
};

/// One line of an area as the reading hands it on. The views stay valid until the sink's
/// call returns.
struct ReadLine {
  std::string_view asRead;  // as read: TABs expanded, cut at its first NUL byte, line end kept
  std::string_view text;    // the same with its trailing blanks and control bytes cut
  LinePlace place;
};

/// Why the lines of an area ended.
enum class AreaEnd {
  NextArea,   // a line that starts with HEADER
  Trailer,    // a line that starts with TRAILER
  EndOfFile,  // the file list ended
};

/// What the reading of one area hands to a writer, in the order of the file list. One
/// implementation per output format (the IPF page, a web page, a report of what was read);
/// the rules that tell the kinds of lines apart are the reading's alone.
///
/// A call comes as soon as the reading knows its part, before the next line is read: a term
/// is handed on before its continuation lines are read, so that what a writer made before a
/// reading error is the same whether or not the error came.
class AreaSink {
 public:
  virtual ~AreaSink() = default;

  /// One line of the area's header block: its first FILESLINE-1 lines, from the line that
  /// starts with HEADER.
  virtual void header_line(const ReadLine& line) = 0;

  /// The header lines are all handed on; file entries and other lines follow.
  virtual void header_end() = 0;

  /// The line of a file entry, and its term: the trimmed text before column DC-1, blanks
  /// before that column kept. Its description follows with entry_description().
  virtual void entry_term(const ReadLine& line, std::string_view term) = 0;

  /// The whole description of the entry last begun: its text from column DC on, joined with
  /// the `continuationLines` lines that continue it (one blank between, trimmed). It may
  /// begin with blanks. Valid until the call returns.
  virtual void entry_description(std::string_view description, std::int64_t continuationLines) = 0;

  /// A line that is neither a file entry nor continues one. Its text may be empty (an empty
  /// line); a line of blanks only keeps its blanks.
  virtual void other_line(const ReadLine& line) = 0;

  /// The area's lines ended, for the reason `how`, at `place`: where the line that ended
  /// them begins, or the end of the file. The ending line belongs to the next area or the
  /// trailer.
  virtual void area_end(AreaEnd how, const LinePlace& place) = 0;
};

}  // namespace zenta
