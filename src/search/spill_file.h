#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zenta::search {

/// A file of the index's own records on disk: written once, then read once from the start.
/// It may be cut into named sections as it is written, and a section read on its own by a
/// reader of the same file (several at once, on several threads).
/// A failure throws FileFailure (122 opening, 131 writing, 117 reading).
class SpillFile {
 public:
  /// Where a section begins: its name and its offset in the file.
  struct Section {
    std::string name;
    std::uint64_t offset;
  };

  explicit SpillFile(std::string path);
  /// A reader of bytes `begin` to `end` of the file `path` that another SpillFile wrote (and
  /// deletes): remove() only closes it.
  SpillFile(std::string path, std::uint64_t begin, std::uint64_t end);
  SpillFile(const SpillFile&) = delete;
  SpillFile& operator=(const SpillFile&) = delete;
  ~SpillFile();

  /// Writes `value` in groups of seven bits, the lowest first, each but the last with the
  /// high bit set.
  void put_number(std::uint64_t value) {
    if (kWriteBufferSize - writtenSize_ < 10) flush_written();
    char* out = written_.get() + writtenSize_;
    char* const start = out;
    while (value >= 0x80) {
      *out++ = static_cast<char>(0x80 | (value & 0x7F));
      value >>= 7;
    }
    *out++ = static_cast<char>(value);
    writtenSize_ += static_cast<std::size_t>(out - start);
  }
  void put_bytes(std::string_view bytes) {
    if (bytes.size() <= kWriteBufferSize - writtenSize_) {
      if (!bytes.empty()) std::memcpy(written_.get() + writtenSize_, bytes.data(), bytes.size());
      writtenSize_ += bytes.size();
    } else {
      put_large(bytes);
    }
  }
  /// Starts a section named `name` at what is written next.
  void begin_section(std::string_view name) { sections_.push_back({std::string(name), size()}); }
  const std::vector<Section>& sections() const { return sections_; }
  /// Bytes written so far.
  std::uint64_t size() const { return flushed_ + writtenSize_; }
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
  // What is written is gathered in a buffer of this size before it goes to the file.
  static constexpr std::size_t kWriteBufferSize = 16 << 10;

  int get_byte();
  void flush_written();
  void put_large(std::string_view bytes);

  std::string path_;
  std::FILE* file_ = nullptr;
  bool present_ = true;  // the file is on disk (until remove)
  bool owned_ = true;    // remove() deletes it
  std::uint64_t flushed_ = 0;
  std::vector<Section> sections_;
  std::uint64_t readAt_ = 0;  // the next byte to read from the file
  std::uint64_t readEnd_ = UINT64_MAX;
  std::unique_ptr<char[]> written_;  // not yet written: writtenSize_ bytes
  std::size_t writtenSize_ = 0;
  std::string buffer_;  // read ahead
  std::size_t next_ = 0;
};

}  // namespace zenta::search
