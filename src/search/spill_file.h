#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace zenta::search {

/// A file of the index's own records on disk: written once, then read once from the start.
/// A failure throws FileFailure (122 opening, 131 writing, 117 reading).
class SpillFile {
 public:
  explicit SpillFile(std::string path);
  SpillFile(const SpillFile&) = delete;
  SpillFile& operator=(const SpillFile&) = delete;
  ~SpillFile();

  void put_number(std::uint64_t value);
  void put_bytes(std::string_view bytes);
  /// Ends writing; reading then starts from the beginning.
  void rewind();
  /// False at the end of the file.
  bool get_number(std::uint64_t& value);
  void get_bytes(std::string& out, std::size_t size);
  /// Appends the next `size` bytes to `*out`, or passes over them when `out` is null.
  void append_bytes(std::string* out, std::size_t size);
  void skip_bytes(std::size_t size);
  /// Closes and deletes the file.
  void remove();

  const std::string& path() const { return path_; }

 private:
  int get_byte();
  void flush_written();

  std::string path_;
  std::FILE* file_ = nullptr;
  bool present_ = true;  // the file is on disk (until remove)
  std::string written_;  // not yet written
  std::string buffer_;   // read ahead
  std::size_t next_ = 0;
};

}  // namespace zenta::search
