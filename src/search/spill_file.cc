/*
 * Keeps numbers and byte strings on disk, with its own buffers in place of those of stdio. What is
 * put gathers in written_ until rewind() flushes it and closes the file; the first read opens it
 * again, and get_byte() refills buffer_ for the other readers. No types or string lengths are
 * stored, so items must be read in the order they were put. A section reader shares just the path
 * with the writer, and can count on its bytes being there after rewind().
 */
#include "search/spill_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/file_system.h"
#include "search/file_failure.h"

namespace zenta::search {
namespace {
// Many runs are read at once in a merge: their buffers are what the merge costs in memory.
constexpr std::size_t kBufferSize = 8 << 10;
}  // namespace

SpillFile::SpillFile(std::string path)
    : path_(std::move(path)), written_(new char[kWriteBufferSize]) {
  file_ = open_file(path_, "w+b");
  if (file_ == nullptr) fail_file(122, "cannot open " + path_ + " ");
  std::setvbuf(file_, nullptr, _IONBF, 0);  // both ways buffered here
}

SpillFile::SpillFile(std::string path, std::uint64_t begin, std::uint64_t end)
    : path_(std::move(path)), owned_(false), readAt_(begin), readEnd_(end) {}

SpillFile::~SpillFile() {
  remove();
}

// Takes bytes that do not fit in the rest of the buffer. Flushing first keeps the order: with
// 16000 of 16384 bytes used, 1000 more send out the 16000 and then start the buffer anew.
void SpillFile::put_large(std::string_view bytes) {
  flush_written();
  if (bytes.size() < kWriteBufferSize) {
    std::memcpy(written_.get(), bytes.data(), bytes.size());
    writtenSize_ = bytes.size();
    return;
  }
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    fail_file(131, "error writing file");
  }
  flushed_ += bytes.size();
}

void SpillFile::flush_written() {
  errno = 0;
  if (writtenSize_ > 0 && std::fwrite(written_.get(), 1, writtenSize_, file_) != writtenSize_) {
    fail_file(131, "error writing file");
  }
  flushed_ += writtenSize_;
  writtenSize_ = 0;
}

void SpillFile::rewind() {
  flush_written();
  written_.reset();
  // Closed until it is read: a run holds neither a descriptor nor a buffer while it waits.
  errno = 0;
  const int status = std::fclose(file_);
  // Cleared before a failure is thrown: fclose ends the stream even when it fails, and remove()
  // must not close it again.
  file_ = nullptr;
  if (status != 0) fail_file(131, "error writing file");
}

int SpillFile::get_byte() {
  if (next_ == buffer_.size()) {
    if (file_ == nullptr) {
      if (!present_) return EOF;
      file_ = open_file(path_, "rb");
      if (file_ == nullptr) fail_file(117, "error reading file " + path_);
      std::setvbuf(file_, nullptr, _IONBF, 0);
      if (readAt_ > 0 && fseeko(file_, static_cast<off_t>(readAt_), SEEK_SET) != 0) {
        fail_file(117, "error reading file " + path_);
      }
    }
    // A section of 10000 bytes is read as 8192 and then 1808; after that want is 0, which ends it
    // before the next section's bytes.
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(kBufferSize, readEnd_ - readAt_));
    buffer_.resize(want);
    const std::size_t got = want == 0 ? 0 : std::fread(buffer_.data(), 1, want, file_);
    readAt_ += got;
    if (got == 0 && std::ferror(file_)) fail_file(117, "error reading file " + path_);
    buffer_.resize(got);
    next_ = 0;
    if (got == 0) return EOF;
  }
  return static_cast<unsigned char>(buffer_[next_++]);
}

bool SpillFile::get_number(std::uint64_t& value) {
  value = 0;
  // Most numbers are read straight from the buffer (one is at most ten bytes).
  if (buffer_.size() - next_ >= 10) {
    const char* const start = buffer_.data() + next_;
    for (int i = 0; i < 10; ++i) {
      const auto c = static_cast<unsigned char>(start[i]);
      // 300 is stored as 0xAC 0x02, which gives 0x2C + (2 << 7) = 44 + 256.
      value |= static_cast<std::uint64_t>(c & 0x7F) << (7 * i);
      if ((c & 0x80) == 0) {
        next_ += static_cast<std::size_t>(i) + 1;
        return true;
      }
    }
    fail_file(117, "error reading file " + path_);
  }
  for (int shift = 0;; shift += 7) {
    const int c = get_byte();
    if (c == EOF) {
      // The end before a number's first byte is the normal end of the data; within a number the
      // file is cut short.
      if (shift == 0) return false;
      fail_file(117, "error reading file " + path_);
    }
    value |= static_cast<std::uint64_t>(c & 0x7F) << shift;
    if ((c & 0x80) == 0) return true;
  }
}

void SpillFile::get_bytes(std::string& out, std::size_t size) {
  out.clear();
  append_bytes(&out, size);
}

void SpillFile::skip_bytes(std::size_t size) {
  append_bytes(nullptr, size);
}

void SpillFile::append_bytes(std::string* out, std::size_t size) {
  while (size > 0) {
    if (next_ == buffer_.size()) {
      const int c = get_byte();
      if (c == EOF) fail_file(117, "error reading file " + path_);
      if (out != nullptr) *out += static_cast<char>(c);
      --size;
      continue;
    }
    const std::size_t take = std::min(size, buffer_.size() - next_);
    if (out != nullptr) out->append(buffer_, next_, take);
    next_ += take;
    size -= take;
  }
}

void SpillFile::remove() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  // A section reader leaves the file to its writer, and present_ keeps a second call from deleting
  // again.
  if (present_ && owned_) remove_file(path_);
  present_ = false;
  buffer_.clear();
  buffer_.shrink_to_fit();
}

}  // namespace zenta::search
