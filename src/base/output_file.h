#pragma once

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "base/background_job.h"
#include "base/byte_scan.h"
#include "base/printf_like.h"
#include "base/text.h"

namespace zenta {

/// A view of fixed markup whose line feeds are already CR LF (see Markup).
struct MarkupText {
  std::string_view bytes;
};

/// Fixed markup with its line feeds already turned into CR LF, when the program is compiled.
template <std::size_t N>
struct Markup {
  char bytes[2 * N] = {};
  std::size_t size = 0;

  constexpr operator MarkupText() const {  // NOLINT: implicit on purpose
    return {std::string_view(bytes, size)};
  }

  consteval Markup(const char (&text)[N]) {  // NOLINT: implicit on purpose
    for (std::size_t i = 0; i + 1 < N; ++i) {
      if (text[i] == '\n') bytes[size++] = '\r';
      bytes[size++] = text[i];
    }
  }
};

[[noreturn]] void fail_write();

/// Takes the full buffers of an output file that writes into memory (OutputFile::open_sink).
class ChunkSink {
 public:
  virtual ~ChunkSink() = default;
  /// Takes the first `size` bytes in `buffer` and leaves in its place an empty buffer of
  /// OutputFile::kChunkSize bytes, or nothing (the file then makes one).
  virtual void take(std::unique_ptr<char[]>& buffer, std::size_t size) = 0;
};

/// One output file of the run (a listing or an IPF file). Every byte 0x0A written through it
/// reaches the file as CR LF, and every write, flush and close is checked: a failure ends the
/// run with error 131. If the run ends while the file is open, the destructor writes out what
/// is buffered and closes it, so the file stays as far as it was written.
///
/// A full buffer is written on a thread of its own while the next one fills. A failure of
/// that write shows at the next full buffer or at close(), and an error report of the run
/// waits for the write first (settle_background_writes), so a failed write is reported
/// before anything that came after it.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  /// Creates (or truncates) the file. Returns false, with errno set, when the system refuses.
  bool open(const std::string& path);

  /// Writes into memory instead: each full buffer, and the rest at close(), goes to `sink`,
  /// in the form a file would get. A sink that is still open when the object ends gets
  /// nothing more.
  void open_sink(ChunkSink& sink);

  /// Writes bytes that are already in file form (from a sink), as they are.
  void write_prepared(std::string_view bytes) { append(bytes.data(), bytes.size()); }

  /// Writes the bytes, turning each line feed into CR LF.
  void write(std::string_view bytes);

  /// Writes fixed markup.
  template <std::size_t N>
  void write(const Markup<N>& markup) {
    if (kBufferSize - used_ >= markup.size) {
      std::memcpy(buffer_.get() + used_, markup.bytes, markup.size);
      used_ += markup.size;
    } else {
      append(markup.bytes, markup.size);
    }
  }

  /// Writes `prefix`, then `text` with '&', '.' and ':' as IPF symbols, and returns the size
  /// of the escaped text; when it would take `limit` bytes or more, nothing at all is written
  /// and kTooLong is returned.
  std::size_t write_escaped(MarkupText prefix, std::string_view text, std::size_t limit) {
    const std::size_t prefixSize = prefix.bytes.size();
    if (prefixSize >= 16 || text.size() > kEscapeInPlaceMax) {
      return write_escaped_slowly(prefix, text, limit);
    }
    // Escaped straight into the buffer, which has room for the worst case, and taken back
    // when it turns out too long.
    make_room(prefixSize + 8 * text.size() + 32);
    char* out = buffer_.get() + used_;
    byte_scan::copy_short(out, prefix.bytes.data(), prefixSize);
    const std::size_t escapedSize = escape_bounded_line(text, out + prefixSize, limit);
    if (escapedSize == kTooLong) return kTooLong;
    // Texts from lines never hold a line feed; one that does takes the general path.
    if (escapedSize == kHasLineFeed) return write_escaped_slowly(prefix, text, limit);
    used_ += prefixSize + escapedSize;
    return escapedSize;
  }

  /// Flushes and closes the file; a failure there ends the run (131) like a failed write.
  void close();

  bool isOpen() const { return file_ != nullptr || sink_ != nullptr; }

  static constexpr std::size_t kChunkSize = 1 << 17;

 private:
  static constexpr std::size_t kBufferSize = kChunkSize;
  // Longest text escaped straight into the buffer: at worst 7 bytes a byte, with a prefix.
  static constexpr std::size_t kEscapeInPlaceMax = (kBufferSize - 128) / 8;

  std::size_t write_escaped_slowly(MarkupText prefix, std::string_view text, std::size_t limit);
  void append(const char* bytes, std::size_t size);
  void append_translated(std::string_view bytes);
  void make_room(std::size_t size) {
    if (kBufferSize - used_ < size && !drain()) fail_write();
  }
  bool drain();
  bool settle();
  void write_rest_and_close(bool& written, bool& closed);

  friend bool settle_background_writes();

  std::FILE* file_ = nullptr;
  ChunkSink* sink_ = nullptr;       // instead of file_
  std::unique_ptr<char[]> buffer_;  // being filled
  std::unique_ptr<char[]> spare_;   // being written in the background, or idle
  std::size_t used_ = 0;
  BackgroundJob background_;
  bool backgroundWritten_ = true;  // what the last background write did, and its errno
  int backgroundErrno_ = 0;
  bool writeFailed_ = false;        // a background write failed: nothing more is written
  OutputFile* nextOpen_ = nullptr;  // the open files, for settle_background_writes
  OutputFile* previousOpen_ = nullptr;
};

/// Waits for the background writes of all open output files; false when one of them
/// failed, with errno set to its error.
bool settle_background_writes();

/// Formatted write into an output file; a failed write ends the run with error 131
/// ("error writing file", plus ", disk full" when errno is 0).
void write_out(OutputFile& file, const char* format, ...) ZENTA_PRINTF_LIKE(2, 3);

/// The message of error 131 for a failed write whose errno was `errnoValue` (0 when the
/// system gave no reason: a full disk).
const char* write_failure_text(int errnoValue);

/// Ends the run with error 131 for a failed write, flush or close of an output file.
[[noreturn]] void fail_write();

}  // namespace zenta
