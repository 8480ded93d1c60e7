#include "run/output_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <vector>

#include "run/fatal.h"

namespace zenta {

namespace {
constexpr std::size_t kStreamBuffer = 1 << 16;
}

OutputFile::~OutputFile() {
  // Reached with the file still open only when the run ends early: keep what was written,
  // a failure to flush cannot be reported any more.
  if (file_ != nullptr) std::fclose(file_);
}

bool OutputFile::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) return false;
  std::setvbuf(file_, nullptr, _IOFBF, kStreamBuffer);
  return true;
}

void OutputFile::write(std::string_view bytes) {
  translated_.clear();
  std::size_t from = 0;
  for (std::size_t lf = bytes.find('\n'); lf != std::string_view::npos;
       lf = bytes.find('\n', from)) {
    translated_.append(bytes.data() + from, lf - from);
    translated_.append("\r\n", 2);
    from = lf + 1;
  }
  translated_.append(bytes.data() + from, bytes.size() - from);
  if (translated_.empty()) return;
  if (std::fwrite(translated_.data(), 1, translated_.size(), file_) != translated_.size())
    fail_write();
}

void OutputFile::close() {
  if (file_ == nullptr) return;
  std::FILE* file = file_;
  file_ = nullptr;
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  if (!flushed || !closed) fail_write();
}

void fail_write() {
  if (errno == 0) fatal_exit(131, "%s", "error writing file, disk full");
  fatal_exit(131, "%s", "error writing file");
}

void write_out(OutputFile& file, const char* format, ...) {
  // Most writes are short; a long description or a long title needs a second pass.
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
