#include "index/file_list.h"

#include <cstring>

#include "base/file_system.h"
#include "base/tab_stops.h"

namespace zenta {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
// Bytes past the data that the line search may look at (and ignores).
constexpr std::size_t kSlack = 32;
// After a jump the reader asks for little and doubles: an area's page often ends long before
// a full buffer, and what was read past it would be thrown away at the next jump.
constexpr std::size_t kFirstReadAfterSeek = 1 << 12;
}  // namespace

FileListReader::~FileListReader() {
  close();
}

bool FileListReader::open(const std::string& path) {
  close();
  file_ = open_file(path, "rb");
  if (file_ == nullptr) return false;
  // Our own buffer does the buffering; the stream's would only copy the bytes once more.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  buffer_.assign(kBufferSize + kSlack, '\0');
  begin_ = end_ = 0;
  consumed_ = 0;
  unendedReads_ = 0;
  nextRead_ = kBufferSize;
  readAhead_ = -1;
  nextNul_ = 0;
  atEnd_ = failed_ = positionChecked_ = false;
  return true;
}

void FileListReader::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool FileListReader::same_file_as(const FileListReader& other) const {
  if (file_ == nullptr || other.file_ == nullptr) return false;
  return same_open_file(file_, other.file_);
}

bool FileListReader::fill() {
  if (atEnd_ || failed_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  const std::size_t room = kBufferSize - end_;
  std::size_t want = nextRead_ < room ? nextRead_ : room;
  if (nextRead_ < kBufferSize) nextRead_ *= 2;
  const std::int64_t bufferEnd = consumed_ + static_cast<std::int64_t>(end_ - begin_);
  if (readAhead_ > bufferEnd && static_cast<std::uint64_t>(readAhead_ - bufferEnd) < want) {
    want = static_cast<std::size_t>(readAhead_ - bufferEnd);
  }
  const std::size_t got = std::fread(buffer_.data() + end_, 1, want, file_);
  end_ += got;
  // The bytes have moved and more have come: search for the next NUL byte anew.
  find_next_nul(begin_);
  if (got == 0) {
    if (std::ferror(file_) != 0) {
      failed_ = true;
    } else {
      atEnd_ = true;
    }
    return false;
  }
  return true;
}

FileListReader::Result FileListReader::read_line_slowly(std::string_view& text,
                                                        std::string_view& raw) {
  // A read stops after a line feed, after 255 bytes or at the end of the file.
  while (end_ - begin_ < kMaxRead && fill()) {
  }
  const std::size_t available = end_ - begin_;
  if (available == 0) return failed_ ? Result::Error : Result::End;
  const std::size_t window = available < kMaxRead ? available : kMaxRead;
  const char* line = buffer_.data() + begin_;
  const std::size_t lf = find_line_feed(line, window);
  const std::size_t length = lf < window ? lf + 1 : window;
  // A read error ends a read that has no line feed yet, as fgets does: what it read is lost.
  if (failed_ && lf == window && length == available) return Result::Error;
  if (lf == window) ++unendedReads_;
  const std::string_view bytes(line, length);
  raw = bytes;
  text = bytes;
  // The next NUL byte of the buffer is known, so most lines need no search of their own.
  if (begin_ + length > nextNul_) {
    if (nextNul_ < begin_) find_next_nul(begin_);
    if (nextNul_ < begin_ + length) text = raw.substr(0, nextNul_ - begin_);
  }
  consumed_ += static_cast<std::int64_t>(length);
  begin_ += length;
  if (tabSize_ != 0 && has_tab(line, length)) expand_tabs_of(text, raw);
  return Result::Line;
}

void FileListReader::expand_tabs_of(std::string_view& text, std::string_view& raw) {
  const bool cut = text.size() < raw.size();
  expand_tabs(raw, tabSize_, expanded_);
  raw = expanded_;
  // Expansion moves no NUL byte before another: the text still ends at the first one.
  text = cut ? raw.substr(0, raw.find('\0')) : raw;
}

void FileListReader::find_next_nul(std::size_t from) {
  const void* nul = std::memchr(buffer_.data() + from, '\0', end_ - from);
  nextNul_ = nul == nullptr
                 ? end_
                 : static_cast<std::size_t>(static_cast<const char*>(nul) - buffer_.data());
}

bool FileListReader::check_position() {
  if (ftello(file_) < 0) return false;
  positionChecked_ = true;
  return true;
}

void FileListReader::seek(std::int64_t offset, std::int64_t readAhead) {
  readAhead_ = readAhead;
  unendedReads_ = 0;
  // A target inside the bytes already read needs no new read.
  const std::int64_t bufferStart = consumed_ - static_cast<std::int64_t>(begin_);
  const std::int64_t bufferEnd = consumed_ + static_cast<std::int64_t>(end_ - begin_);
  if (!failed_ && offset >= bufferStart && offset <= bufferEnd && end_ > 0) {
    begin_ = static_cast<std::size_t>(offset - bufferStart);
    consumed_ = offset;
    find_next_nul(begin_);
    return;
  }
  nextRead_ = readAhead >= 0 ? kBufferSize : kFirstReadAfterSeek;
  std::clearerr(file_);
  fseeko(file_, static_cast<off_t>(offset), SEEK_SET);
  begin_ = end_ = 0;
  consumed_ = offset;
  atEnd_ = failed_ = false;
}

}  // namespace zenta
