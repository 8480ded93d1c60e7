#include "search/spill_file.h"

#include <cerrno>

#include "search/file_failure.h"

namespace zenta::search {
namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

SpillFile::SpillFile(std::string path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "w+b");
  if (file_ == nullptr) fail_file(122, "cannot open " + path_ + " ");
  std::setvbuf(file_, nullptr, _IOFBF, kBufferSize);
}

SpillFile::~SpillFile() {
  remove();
}

void SpillFile::put_number(std::uint64_t value) {
  char bytes[10];
  int n = 0;
  while (value >= 0x80) {
    bytes[n++] = static_cast<char>(0x80 | (value & 0x7F));
    value >>= 7;
  }
  bytes[n++] = static_cast<char>(value);
  put_bytes(std::string_view(bytes, n));
}

void SpillFile::put_bytes(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    fail_file(131, "error writing file");
  }
}

void SpillFile::rewind() {
  errno = 0;
  if (std::fflush(file_) != 0) fail_file(131, "error writing file");
  if (std::fseek(file_, 0, SEEK_SET) != 0) fail_file(117, "error reading file " + path_);
}

int SpillFile::get_byte() {
  const int c = std::getc(file_);
  if (c == EOF && std::ferror(file_)) fail_file(117, "error reading file " + path_);
  return c;
}

bool SpillFile::get_number(std::uint64_t& value) {
  value = 0;
  for (int shift = 0;; shift += 7) {
    const int c = get_byte();
    if (c == EOF) {
      if (shift == 0) return false;
      fail_file(117, "error reading file " + path_);
    }
    value |= static_cast<std::uint64_t>(c & 0x7F) << shift;
    if ((c & 0x80) == 0) return true;
  }
}

void SpillFile::get_bytes(std::string& out, std::size_t size) {
  out.resize(size);
  if (size != 0 && std::fread(out.data(), 1, size, file_) != size) {
    fail_file(117, "error reading file " + path_);
  }
}

void SpillFile::remove() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  std::remove(path_.c_str());
}

}  // namespace zenta::search
