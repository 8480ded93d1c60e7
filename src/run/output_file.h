#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace zenta {

/// One output file of the run (a listing or an IPF file). Every byte 0x0A written through it
/// reaches the file as CR LF, and every write, flush and close is checked: a failure ends the
/// run with error 131. If the run ends while the file is open, the destructor flushes and
/// closes it, so the file stays as far as it was written.
class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  /// Creates (or truncates) the file. Returns false, with errno set, when the system refuses.
  bool open(const std::string& path);

  /// Writes the bytes, turning each line feed into CR LF. A failed write ends the run (131).
  void write(std::string_view bytes);

  /// Flushes and closes the file; a failure there ends the run (131) like a failed write.
  void close();

  bool isOpen() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  std::string translated_;
};

/// Formatted write into an output file; a failed write ends the run with error 131
/// ("error writing file", plus ", disk full" when errno is 0).
void write_out(OutputFile& file, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Ends the run with error 131 for a failed write, flush or close of an output file.
[[noreturn]] void fail_write();

}  // namespace zenta
