#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "index/file_list.h"

namespace zenta {

/// One run of consecutive lines of the sample: the list's start, a window further on, or
/// its end. Lines of different segments do not follow each other in the list.
struct SampleSegment {
  std::size_t firstLine = 0;
  std::size_t endLine = 0;  // one past the segment's last line
  bool atListStart = false;
  bool atListEnd = false;
};

/// A bounded sample of the file list, read as the scan reads it (pieces of at most 255
/// bytes, each cut at its first NUL byte): its first megabytes and windows further on.
struct ListSample {
  std::string bytes;                    // the lines, one after another
  std::vector<std::string_view> lines;  // views into `bytes`, line ends included
  std::vector<SampleSegment> segments;
  std::int64_t listSize = 0;      // bytes in the whole list
  std::int64_t sampledBytes = 0;  // bytes of the list that the sample holds
  std::int64_t controlBytes = 0;  // NUL and control bytes that plain text does not hold
  bool holdsTabs = false;
  std::int64_t lineFeeds = 0;    // lines that end with a line feed
  std::int64_t loneReturns = 0;  // carriage returns that no line feed follows
  int readError = 0;             // errno of a read that failed, 0 when every read succeeded
};

/// How much of the list the sample takes: its start, a number of windows spread over the
/// rest, and its end.
struct SampleLimits {
  std::int64_t headBytes = 2 << 20;
  std::int64_t windowBytes = 128 << 10;
  int windows = 8;
  // Lines, too, so that a list of very short lines cannot make the sample large.
  std::size_t headLines = 40000;
  std::size_t windowLines = 2500;
};

/// Reads the sample from the open file list of `listSize` bytes.
ListSample read_sample(FileListReader& reader, std::int64_t listSize, const SampleLimits& limits);

/// The lines of a sample with every TAB expanded to blanks up to the next multiple of
/// `tabSize` columns, piece by piece as they were read, as the file list reader expands
/// them under TABSIZE. With tabSize 0 the lines stay. An expanded line keeps at most its
/// first kExpandedBytes bytes: no rule looks further, and TABs cannot make the sample large.
inline constexpr std::size_t kExpandedBytes = 320;

class ExpandedLines {
 public:
  ExpandedLines(const ListSample& sample, int tabSize);
  const std::vector<std::string_view>& lines() const { return lines_; }

 private:
  std::string bytes_;
  std::vector<std::string_view> lines_;
};

}  // namespace zenta
