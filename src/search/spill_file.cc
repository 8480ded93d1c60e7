#include "search/spill_file.h"

#include <cerrno>

#include "base/fatal.h"

namespace zenta::search {
namespace {
constexpr std::size_t kBufferSize = 1 << 16;
}

SpillFile::SpillFile(std::string path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "w+b");
  if (file_ == nullptr) fatal_exit(122, "cannot open %s ", path_.c_str());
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
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
    fatal_exit(131, "%s", "error writing file");
  }
}

void SpillFile::rewind() {
  errno = 0;
  if (std::fflush(file_) != 0) fatal_exit(131, "%s", "error writing file");
  if (std::fseek(file_, 0, SEEK_SET) != 0) fatal_exit(117, "error reading file %s", path_.c_str());
}

int SpillFile::get_byte() {
  const int c = std::getc(file_);
  if (c == EOF && std::ferror(file_)) fatal_exit(117, "error reading file %s", path_.c_str());
  return c;
}

bool SpillFile::get_number(std::uint64_t& value) {
  value = 0;
  for (int shift = 0;; shift += 7) {
    const int c = get_byte();
    if (c == EOF) {
      if (shift == 0) return false;
      fatal_exit(117, "error reading file %s", path_.c_str());
    }
    value |= static_cast<std::uint64_t>(c & 0x7F) << shift;
    if ((c & 0x80) == 0) return true;
  }
}

void SpillFile::get_bytes(std::string& out, std::size_t size) {
  out.resize(size);
  if (size != 0 && std::fread(out.data(), 1, size, file_) != size) {
    fatal_exit(117, "error reading file %s", path_.c_str());
  }
}

void SpillFile::remove() {
  if (file_ == nullptr) return;
  std::fclose(file_);
  file_ = nullptr;
  std::remove(path_.c_str());
}

}  // namespace zenta::search
