#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/byte_scan.h"

namespace zenta {

/// The longest read from the file list: a longer physical line arrives as several lines.
inline constexpr std::size_t kMaxRead = 255;

/// The file list, read as bytes in lines of at most 255 bytes (up to and including a line
/// feed), with the byte offset of every line and repositioning by offset.
class FileListReader {
 public:
  enum class Result { Line, End, Error };

  FileListReader() = default;
  FileListReader(const FileListReader&) = delete;
  FileListReader& operator=(const FileListReader&) = delete;
  ~FileListReader();

  /// Opens the file for reading; false (errno set) when the system refuses.
  bool open(const std::string& path);
  void close();

  /// True when both readers have the same file open (same device and inode).
  bool same_file_as(const FileListReader& other) const;

  /// Expands the TAB bytes of every line read from now on to blanks up to the next multiple
  /// of `tabSize` columns, counted from the line's start (a longer physical line is expanded
  /// piece by piece); 0, the default, leaves them as they are. Reads, offsets and positions
  /// still count the file's own bytes.
  void set_tab_size(int tabSize) { tabSize_ = tabSize > 0 ? static_cast<std::size_t>(tabSize) : 0; }

  /// Reads the next line. `raw` holds the bytes as read (line end included); `text` the
  /// same cut at its first NUL byte. Both stay valid until the next read or seek.
  Result read_line(std::string_view& text, std::string_view& raw) {
    // Most lines lie wholly in the buffer, with more bytes after them and no NUL byte.
    if (end_ - begin_ > kMaxRead) {
      const char* line = buffer_.data() + begin_;
      const std::size_t lf = find_line_feed(line, kMaxRead);
      const std::size_t length = lf < kMaxRead ? lf + 1 : kMaxRead;
      if (begin_ + length <= nextNul_) {
        if (lf >= kMaxRead) ++unendedReads_;
        const std::string_view bytes(line, length);
        raw = bytes;
        text = bytes;
        consumed_ += static_cast<std::int64_t>(length);
        begin_ += length;
        if (tabSize_ != 0 && has_tab(line, length)) expand_tabs_of(text, raw);
        return Result::Line;
      }
    }
    return read_line_slowly(text, raw);
  }
  Result read_line(std::string_view& text) {
    std::string_view raw;
    return read_line(text, raw);
  }

  /// Byte offset at which the next line begins; false (errno set) when the stream cannot
  /// tell its position (a pipe, for example).
  bool tell(std::int64_t& offset) {
    // Positions are counted as the lines are handed out; the stream is asked once whether it
    // has positions at all (a pipe has none).
    if (!positionChecked_ && !check_position()) return false;
    offset = consumed_;
    return true;
  }

  /// Lines handed out since the file was opened or last positioned that end without a line
  /// feed: pieces of a longer line, or the file's last line. A count of reads less these is
  /// a count of the file's own lines.
  std::int64_t unended_reads() const { return unendedReads_; }

  /// Byte offset at which the next line begins, for a reader that was positioned (seek) or
  /// has read from the start: no question to the stream.
  std::int64_t next_offset() const { return consumed_; }

  /// Positions the reader at `offset`, clearing its end-of-file and error state. A caller
  /// that knows where the text it needs ends passes that offset as `readAhead`: reads then
  /// stop there instead of filling the whole buffer, until the reader has passed it.
  void seek(std::int64_t offset, std::int64_t readAhead = -1);

 private:
  /// Index of the first line feed in `line[0, window)`, or `window`. Looks at up to 31 bytes
  /// past the window, which the buffer holds as slack; lines are short, so an inline loop of
  /// 32-byte compares beats a library call.
  static std::size_t find_line_feed(const char* line, std::size_t window) {
    using namespace byte_scan;
    for (std::size_t i = 0; i < window; i += 2 * kBlock) {
      const unsigned marks = equal_mask(load_block(line + i), '\n') |
                             (equal_mask(load_block(line + i + kBlock), '\n') << kBlock);
      if (marks != 0) {
        const std::size_t at = i + first_bit(marks);
        return at < window ? at : window;
      }
    }
    return window;
  }

  /// True when `line[0, size)` holds a TAB byte. Looks at up to 31 bytes past the line, which
  /// the buffer holds (the bytes after it, or the slack); a block test inline beats a call.
  static bool has_tab(const char* line, std::size_t size) {
    using namespace byte_scan;
    for (std::size_t i = 0; i < size; i += 2 * kBlock) {
      const unsigned tabs = equal_mask(load_block(line + i), '\t') |
                            (equal_mask(load_block(line + i + kBlock), '\t') << kBlock);
      if (tabs != 0) return i + first_bit(tabs) < size;
    }
    return false;
  }

  Result read_line_slowly(std::string_view& text, std::string_view& raw);
  /// Expands the TABs of a line just read, which has some.
  void expand_tabs_of(std::string_view& text, std::string_view& raw);
  bool check_position();
  bool fill();
  void find_next_nul(std::size_t from);

  std::FILE* file_ = nullptr;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;          // first unread byte in buffer_
  std::size_t end_ = 0;            // one past the last valid byte in buffer_
  std::int64_t consumed_ = 0;      // offset of buffer_[begin_] in the file
  std::int64_t unendedReads_ = 0;  // since open() or seek(): see unended_reads()
  std::size_t nextRead_ = 0;       // bytes the next refill asks for
  std::int64_t readAhead_ = -1;    // file offset at which refills stop for now, or -1
  std::size_t nextNul_ = 0;        // first NUL byte in buffer_ at or after the last search, or end_
  std::size_t tabSize_ = 0;        // 0: TABs stay
  std::string expanded_;           // the line as read with its TABs expanded
  bool atEnd_ = false;
  bool failed_ = false;
  bool positionChecked_ = false;
};

}  // namespace zenta
