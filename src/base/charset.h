#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace zenta {

class CharsetConversion;

/// The character set a file list is read in when the configuration names none.
inline constexpr const char* kDefaultCharset = "IBM437";

/// True when the system can convert from `charset` to UTF-8 (CharsetConversion).
bool charset_known(const std::string& charset);

/// Turns the bytes of a file list into UTF-8 text for the web book. A byte (or sequence) the
/// set cannot map becomes U+FFFD; control characters other than TAB are dropped. A set in
/// which every byte stands alone is read through a table that iconv fills once; any other set
/// goes through iconv text by text. One object is used by one thread at a time.
class TextDecoder {
 public:
  /// `charset` must be known (charset_known).
  explicit TextDecoder(const std::string& charset);
  TextDecoder(const TextDecoder&) = delete;
  TextDecoder& operator=(const TextDecoder&) = delete;
  ~TextDecoder();

  /// Appends the UTF-8 form of `bytes` to `out`.
  void append(std::string_view bytes, std::string& out);

  /// True when the set is read byte by byte through the table; then form() gives the UTF-8
  /// form of each byte, and same() tells the bytes that stand for themselves.
  bool by_table() const { return byTable_; }
  const std::string& form(unsigned char byte) const { return table_[byte]; }
  bool same(unsigned char byte) const { return same_[byte]; }
  /// True when every printable ASCII byte (0x20 to 0x7E) stands for itself, as in almost
  /// every set: runs of them are then found sixteen bytes at a time.
  bool printable_same() const { return printableSame_; }

 private:
  void append_through_iconv(std::string_view bytes, std::string& out);
  const char* skip_printable(const char* at, const char* end) const;

  std::string charset_;
  bool byTable_ = false;
  std::array<std::string, 256> table_;  // the UTF-8 form of each byte, when byTable_
  std::array<bool, 256> same_{};        // the byte's form is the byte itself
  bool printableSame_ = false;
  std::unique_ptr<CharsetConversion> converter_;  // opened on first use when !byTable_
};

}  // namespace zenta
