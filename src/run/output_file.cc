#include "run/output_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "run/fatal.h"
#include "run/text.h"

namespace zenta {

OutputFile::~OutputFile() {
  // Reached with the file still open only when the run ends early: keep what was written;
  // a failure here cannot be reported any more.
  if (file_ != nullptr) {
    drain();
    std::fclose(file_);
  }
}

bool OutputFile::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return false;
  // This object buffers; the stream writes each full buffer straight through.
  std::setvbuf(file_, nullptr, _IONBF, 0);
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  used_ = 0;
  return true;
}

bool OutputFile::drain() {
  if (used_ == 0) return true;
  const std::size_t size = used_;
  used_ = 0;
  return std::fwrite(buffer_.get(), 1, size, file_) == size;
}

void OutputFile::make_room(std::size_t size) {
  if (kBufferSize - used_ < size && !drain()) fail_write();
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
  if (bytes.size() <= 32) {
    // Markup pieces are short: a plain loop beats a library call for each.
    make_room(2 * bytes.size());
    char* out = buffer_.get() + used_;
    for (char c : bytes) {
      if (c == '\n') *out++ = '\r';
      *out++ = c;
    }
    used_ = static_cast<std::size_t>(out - buffer_.get());
    return;
  }
  for (;;) {
    const void* lf = std::memchr(bytes.data(), '\n', bytes.size());
    if (lf == nullptr) {
      append(bytes.data(), bytes.size());
      return;
    }
    const std::size_t run = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes.data());
    append(bytes.data(), run);
    append("\r\n", 2);
    bytes.remove_prefix(run + 1);
  }
}

void OutputFile::write(std::string_view bytes) {
  append_translated(bytes);
}

std::size_t OutputFile::write_escaped(std::string_view prefix, std::string_view text,
                                      std::size_t limit) {
  if (text.size() <= kEscapeInPlaceMax && prefix.size() <= 32) {
    // Escape straight into the buffer and take it back when it turns out too long.
    make_room(2 * prefix.size() + 8 * text.size() + 32);
    const std::size_t start = used_;
    append_translated(prefix);
    if (std::memchr(text.data(), '\n', text.size()) != nullptr) {
      // Texts from lines never hold a line feed; one that does takes the general path.
      used_ = start;
      return write_escaped_slowly(prefix, text, limit);
    }
    const std::size_t escapedSize = escape_bounded(text, buffer_.get() + used_, limit);
    if (escapedSize == kTooLong) {
      used_ = start;
      return kTooLong;
    }
    used_ += escapedSize;
    return escapedSize;
  }
  return write_escaped_slowly(prefix, text, limit);
}

std::size_t OutputFile::write_escaped_slowly(std::string_view prefix, std::string_view text,
                                             std::size_t limit) {
  if (!text.empty() && escaped_length(text) >= limit) return kTooLong;
  std::string escaped(text);
  ipf_escape(escaped, static_cast<std::size_t>(-1));
  append_translated(prefix);
  append_translated(escaped);
  return escaped.size();
}

void OutputFile::close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  const bool drained = drain();
  file_ = nullptr;
  const bool closed = std::fclose(file) == 0;
  if (!drained || !closed) fail_write();
}

void fail_write() {
  if (errno == 0) fatal_exit(131, "%s", "error writing file, disk full");
  fatal_exit(131, "%s", "error writing file");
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
