#include "guess/sample.h"

#include <algorithm>
#include <cerrno>

#include "base/tab_stops.h"

namespace zenta {

namespace {

/// Bytes below 0x20 that plain text holds: TAB, LF, FF, CR, Ctrl-Z (CP/M padding), ESC.
bool is_text_control(unsigned char byte) {
  return byte == '\t' || byte == '\n' || byte == '\f' || byte == '\r' || byte == 0x1A ||
         byte == 0x1B;
}

class SampleReader {
 public:
  SampleReader(FileListReader& reader, ListSample& sample) : reader_(reader), sample_(sample) {}

  /// Reads lines from `offset` until `bytes` have been taken or the list ends. A window that
  /// starts inside the list drops its first line, which is most likely only the end of one.
  void read_segment(std::int64_t offset, std::int64_t bytes, std::size_t lines, bool atStart) {
    reader_.seek(offset);
    SampleSegment segment;
    segment.atListStart = atStart;
    std::string_view text;
    std::string_view raw;
    errno = 0;
    if (!atStart && reader_.read_line(text, raw) != FileListReader::Result::Line) return;
    segment.firstLine = spans_.size();
    std::int64_t taken = 0;
    FileListReader::Result status = FileListReader::Result::End;
    while (taken < bytes && spans_.size() - segment.firstLine < lines &&
           (status = reader_.read_line(text, raw)) == FileListReader::Result::Line) {
      taken += static_cast<std::int64_t>(raw.size());
      add_line(text, raw);
    }
    if (taken < bytes && status == FileListReader::Result::Error && sample_.readError == 0)
      sample_.readError = errno != 0 ? errno : EIO;
    segment.endLine = spans_.size();
    segment.atListEnd =
        status != FileListReader::Result::Line || offset + taken >= sample_.listSize;
    sample_.sampledBytes += taken;
    if (segment.endLine > segment.firstLine) sample_.segments.push_back(segment);
  }

  void finish() {
    sample_.lines.reserve(spans_.size());
    for (const auto& [begin, size] : spans_)
      sample_.lines.emplace_back(sample_.bytes.data() + begin, size);
  }

 private:
  void add_line(std::string_view text, std::string_view raw) {
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const auto byte = static_cast<unsigned char>(raw[i]);
      if (byte < 0x20 && !is_text_control(byte)) ++sample_.controlBytes;
      if (byte == '\t') sample_.holdsTabs = true;
      // A read of 255 bytes may end between a carriage return and its line feed.
      if (byte == '\r' && i + 1 < raw.size() && raw[i + 1] != '\n') ++sample_.loneReturns;
    }
    if (!raw.empty() && raw.back() == '\n') ++sample_.lineFeeds;
    spans_.emplace_back(sample_.bytes.size(), text.size());
    sample_.bytes.append(text);
  }

  FileListReader& reader_;
  ListSample& sample_;
  std::vector<std::pair<std::size_t, std::size_t>> spans_;
};

}  // namespace

ListSample read_sample(FileListReader& reader, std::int64_t listSize, const SampleLimits& limits) {
  ListSample sample;
  sample.listSize = listSize;
  SampleReader lines(reader, sample);
  lines.read_segment(0, limits.headBytes, limits.headLines, true);
  const std::int64_t rest = listSize - limits.headBytes;
  if (rest > 0) {
    // Windows spread evenly over what follows the head; the last one ends with the list.
    const int windows = std::max(1, limits.windows);
    const std::int64_t step = rest / windows;
    for (int i = 1; i <= windows; ++i) {
      std::int64_t start = limits.headBytes + step * i - limits.windowBytes;
      if (i == windows) start = listSize - limits.windowBytes;
      start = std::max(start, limits.headBytes);
      lines.read_segment(start, limits.windowBytes, limits.windowLines, false);
    }
  }
  lines.finish();
  return sample;
}

ExpandedLines::ExpandedLines(const ListSample& sample, int tabSize) {
  if (tabSize <= 0 || !sample.holdsTabs) {
    lines_ = sample.lines;
    return;
  }
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  spans.reserve(sample.lines.size());
  // The room the expanded lines take, found first, so that the buffer is allocated once.
  std::size_t room = 0;
  for (const std::string_view line : sample.lines) {
    std::size_t columns = 0;
    for (const char c : line) {
      columns =
          c == '\t' ? (columns / static_cast<std::size_t>(tabSize) + 1) * tabSize : columns + 1;
    }
    room += std::min(columns, kExpandedBytes);
  }
  bytes_.reserve(room);
  std::string expanded;
  for (const std::string_view line : sample.lines) {
    expanded.clear();
    expand_tabs(line, static_cast<std::size_t>(tabSize), expanded);
    if (expanded.size() > kExpandedBytes) expanded.resize(kExpandedBytes);
    spans.emplace_back(bytes_.size(), expanded.size());
    bytes_.append(expanded);
  }
  lines_.reserve(spans.size());
  for (const auto& [begin, size] : spans) lines_.emplace_back(bytes_.data() + begin, size);
}

}  // namespace zenta
