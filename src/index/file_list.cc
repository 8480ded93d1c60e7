#include "index/file_list.h"

#include <cstring>

namespace zenta {

namespace {
constexpr std::size_t kBufferSize = 1 << 16;
// After a jump the reader asks for little and doubles: an area's page often ends long before
// a full buffer, and what was read past it would be thrown away at the next jump.
constexpr std::size_t kFirstReadAfterSeek = 1 << 12;
}  // namespace

FileListReader::~FileListReader() { close(); }

bool FileListReader::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "rb");
  if (file_ == nullptr) return false;
  // Our own buffer does the buffering; the stream's would only copy the bytes once more.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  buffer_.resize(kBufferSize);
  begin_ = end_ = 0;
  consumed_ = 0;
  nextRead_ = kBufferSize;
  atEnd_ = failed_ = positionChecked_ = false;
  return true;
}

void FileListReader::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

bool FileListReader::fill() {
  if (atEnd_ || failed_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  const std::size_t room = buffer_.size() - end_;
  const std::size_t want = nextRead_ < room ? nextRead_ : room;
  if (nextRead_ < kBufferSize) nextRead_ *= 2;
  const std::size_t got = std::fread(buffer_.data() + end_, 1, want, file_);
  end_ += got;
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

FileListReader::Result FileListReader::read_line(std::string_view& text, std::string_view& raw) {
  // A read stops after a line feed, after 255 bytes or at the end of the file.
  std::size_t lineEnd = 0;
  for (;;) {
    const std::size_t available = end_ - begin_;
    const std::size_t window = available < kMaxRead ? available : kMaxRead;
    const void* lf = std::memchr(buffer_.data() + begin_, '\n', window);
    if (lf != nullptr) {
      lineEnd = static_cast<std::size_t>(static_cast<const char*>(lf) - buffer_.data()) + 1;
      break;
    }
    if (available >= kMaxRead) {
      lineEnd = begin_ + kMaxRead;
      break;
    }
    if (!fill()) {
      if (end_ == begin_) return failed_ ? Result::Error : Result::End;
      // A read error ends the read like fgets does: what was read is lost with it.
      if (failed_) return Result::Error;
      lineEnd = end_;
      break;
    }
  }
  raw = std::string_view(buffer_.data() + begin_, lineEnd - begin_);
  consumed_ += static_cast<std::int64_t>(raw.size());
  begin_ = lineEnd;
  text = raw;
  const void* nul = std::memchr(raw.data(), '\0', raw.size());
  if (nul != nullptr) text = raw.substr(0, static_cast<std::size_t>(static_cast<const char*>(nul) - raw.data()));
  return Result::Line;
}

bool FileListReader::tell(std::int64_t& offset) {
  // Positions are counted as the lines are handed out; the stream is asked once whether it
  // has positions at all (a pipe has none).
  if (!positionChecked_) {
    if (ftello(file_) < 0) return false;
    positionChecked_ = true;
  }
  offset = consumed_;
  return true;
}

void FileListReader::seek(std::int64_t offset) {
  // A target inside the bytes already read needs no new read.
  const std::int64_t bufferStart = consumed_ - static_cast<std::int64_t>(begin_);
  const std::int64_t bufferEnd = consumed_ + static_cast<std::int64_t>(end_ - begin_);
  if (!failed_ && offset >= bufferStart && offset <= bufferEnd && end_ > 0) {
    begin_ = static_cast<std::size_t>(offset - bufferStart);
    consumed_ = offset;
    return;
  }
  nextRead_ = kFirstReadAfterSeek;
  std::clearerr(file_);
  fseeko(file_, static_cast<off_t>(offset), SEEK_SET);
  begin_ = end_ = 0;
  consumed_ = offset;
  atEnd_ = failed_ = false;
}

}  // namespace zenta
