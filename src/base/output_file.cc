#include "base/output_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "base/byte_scan.h"
#include "base/fatal.h"
#include "base/file_system.h"
#include "base/text.h"

namespace zenta {

namespace {
OutputFile* g_firstOpen = nullptr;  // the open output files, linked through their members
}  // namespace

OutputFile::~OutputFile() {
  // Reached with the file still open only when the run ends early: keep what was written;
  // a failure here cannot be reported any more.
  if (file_ != nullptr) {
    bool written, closed;
    write_rest_and_close(written, closed);
  }
}

bool OutputFile::open(const std::string& path) {
  file_ = open_file(path, "wb");
  if (file_ == nullptr) return false;
  // This object buffers; the stream writes each full buffer straight through.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  used_ = 0;
  writeFailed_ = false;
  previousOpen_ = nullptr;
  nextOpen_ = g_firstOpen;
  if (g_firstOpen != nullptr) g_firstOpen->previousOpen_ = this;
  g_firstOpen = this;
  return true;
}

void OutputFile::open_sink(ChunkSink& sink) {
  sink_ = &sink;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  used_ = 0;
}

bool OutputFile::settle() {
  if (background_.pending()) {
    background_.finish();
    if (!backgroundWritten_) {
      writeFailed_ = true;
      errno = backgroundErrno_;
    }
  }
  return !writeFailed_;
}

bool OutputFile::drain() {
  if (used_ == 0) return true;
  if (sink_ != nullptr) {
    sink_->take(buffer_, used_);
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
    used_ = 0;
    return true;
  }
  // The buffer filled since the last write: once that write has failed, it is dropped, as a
  // failed write ends the run before anything later is made.
  if (!settle()) {
    used_ = 0;
    return false;
  }
  if (!spare_) spare_ = std::make_unique_for_overwrite<char[]>(kBufferSize);
  background_.start([this, file = file_, bytes = buffer_.get(), size = used_] {
    errno = 0;
    backgroundWritten_ = std::fwrite(bytes, 1, size, file) == size;
    backgroundErrno_ = errno;
  });
  std::swap(buffer_, spare_);
  used_ = 0;
  return true;
}

void OutputFile::write_rest_and_close(bool& written, bool& closed) {
  std::FILE* file = file_;
  written = settle();
  if (written && used_ > 0) written = std::fwrite(buffer_.get(), 1, used_, file) == used_;
  used_ = 0;
  file_ = nullptr;
  if (previousOpen_ != nullptr) {
    previousOpen_->nextOpen_ = nextOpen_;
  } else {
    g_firstOpen = nextOpen_;
  }
  if (nextOpen_ != nullptr) nextOpen_->previousOpen_ = previousOpen_;
  nextOpen_ = previousOpen_ = nullptr;
  closed = std::fclose(file) == 0;
}

bool settle_background_writes() {
  for (OutputFile* file = g_firstOpen; file != nullptr; file = file->nextOpen_) {
    if (file->background_.pending() && !file->settle()) return false;
  }
  return true;
}

void OutputFile::append(const char* bytes, std::size_t size) {
  while (size > 0) {
    make_room(1);
    const std::size_t chunk = std::min(size, kBufferSize - used_);
    std::memcpy(buffer_.get() + used_, bytes, chunk);
    used_ += chunk;
    bytes += chunk;
    size -= chunk;
  }
}

void OutputFile::append_translated(std::string_view bytes) {
  using namespace byte_scan;
  // Sixteen bytes are stored at a time and the output moves on to the first line feed of
  // the block, which becomes CR LF; the room made for each chunk covers the stores' slack.
  constexpr std::size_t kChunk = 1 << 12;
  while (!bytes.empty()) {
    const std::size_t n = std::min(bytes.size(), kChunk);
    make_room(2 * n + kBlock);
    const char* p = bytes.data();
    char* out = buffer_.get() + used_;
    std::size_t i = 0;
    if constexpr (kFastScan) {
      while (n - i >= kBlock) {
        const Block block = load_block(p + i);
        store_block(out, block);
        const unsigned marks = equal_mask(block, '\n');
        if (marks == 0) {
          out += kBlock;
          i += kBlock;
          continue;
        }
        const unsigned plain = first_bit(marks);
        out += plain;
        i += plain + 1;
        *out++ = '\r';
        *out++ = '\n';
      }
      // The rest is copied at once when the block that ends with it holds no line feed.
      const std::size_t rest = n - i;
      if (rest > 0 && n >= kBlock &&
          (equal_mask(load_block(p + n - kBlock), '\n') >> (kBlock - rest)) == 0) {
        copy_short(out, p + i, rest);
        out += rest;
        i = n;
      }
    }
    for (; i < n; ++i) {
      if (p[i] == '\n') *out++ = '\r';
      *out++ = p[i];
    }
    used_ = static_cast<std::size_t>(out - buffer_.get());
    bytes.remove_prefix(n);
  }
}

void OutputFile::write(std::string_view bytes) {
  append_translated(bytes);
}

std::size_t OutputFile::write_escaped_slowly(MarkupText prefix, std::string_view text,
                                             std::size_t limit) {
  if (!text.empty() && escaped_length(text) >= limit) return kTooLong;
  std::string escaped(text);
  ipf_escape(escaped, static_cast<std::size_t>(-1));
  append(prefix.bytes.data(), prefix.bytes.size());
  append_translated(escaped);
  return escaped.size();
}

void OutputFile::close() {
  if (sink_ != nullptr) {
    drain();
    sink_ = nullptr;
    return;
  }
  if (file_ == nullptr) return;
  bool written, closed;
  write_rest_and_close(written, closed);
  if (!written || !closed) fail_write();
}

const char* write_failure_text(int errnoValue) {
  return errnoValue == 0 ? "error writing file, disk full" : "error writing file";
}

void fail_write() {
  fatal_exit(131, "%s", write_failure_text(errno));
}

void write_out(OutputFile& file, const char* format, ...) {
  // Most writes are short; a long title or name needs a second pass.
  char small[512];
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  const int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  if (length < 0) {
    va_end(again);
    fail_write();
  }
  if (static_cast<std::size_t>(length) < sizeof small) {
    va_end(again);
    file.write(std::string_view(small, static_cast<std::size_t>(length)));
    return;
  }
  std::vector<char> large(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(large.data(), large.size(), format, again);
  va_end(again);
  file.write(std::string_view(large.data(), static_cast<std::size_t>(length)));
}

}  // namespace zenta
