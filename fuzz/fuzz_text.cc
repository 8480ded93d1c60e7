// The text helpers and the description wrapping. The first two bytes give a limit for
// ipf_escape (the high bit of the first byte also asks for the text to be repeated into a
// long description); the rest is the text, cut in two halves for the comparisons.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "ipf/wrap.h"
#include "base/fatal.h"
#include "base/output_file.h"
#include "base/text.h"

namespace {

using zenta_fuzz::check;

int sign(int value) { return (value > 0) - (value < 0); }

void check_strip(std::string_view text) {
  const std::size_t kept = zenta::stripped_length(text);
  check(kept <= text.size(), "stripped_length past the end");
  std::string stripped(text);
  zenta::strip_trailing(stripped);
  check(stripped == text.substr(0, kept), "strip_trailing differs from stripped_length");
  if (kept > 0 && static_cast<unsigned char>(stripped.back()) <= 0x20) {
    // Only a text without any byte above 0x20 may end in a blank: it is cut at its first
    // control byte, so what stays is blanks.
    check(stripped.find_first_not_of(' ') == std::string::npos, "strip kept a control byte at the end");
  }
  for (std::size_t i = kept; i < text.size(); ++i)
    check(static_cast<unsigned char>(text[i]) <= 0x20, "strip cut a byte above 0x20");
}

void check_skip(std::string_view text, std::size_t from) {
  const std::size_t at = zenta::skip_blanks(text, from);
  if (from >= text.size()) {
    check(at == from || at == text.size(), "skip_blanks moved past the end");
    return;
  }
  check(at >= from && at <= text.size(), "skip_blanks out of range");
  for (std::size_t i = from; i < at; ++i)
    check(static_cast<unsigned char>(text[i]) <= 0x20, "skip_blanks skipped a byte above 0x20");
  if (at < text.size()) check(static_cast<unsigned char>(text[at]) > 0x20, "skip_blanks stopped on a blank");
}

void check_compare(std::string_view a, std::string_view b) {
  const int ab = zenta::compare_nocase(a, b);
  const int ba = zenta::compare_nocase(b, a);
  check(sign(ab) == -sign(ba), "compare_nocase is not antisymmetric");
  check(zenta::compare_nocase(a, a) == 0, "compare_nocase of a text with itself");
  check(zenta::starts_with(a, b) == a.starts_with(b), "starts_with differs from string_view");
  check(zenta::starts_with(b, a) == b.starts_with(a), "starts_with differs from string_view");
}

/// An output file on an anonymous memory file, read back to check the written pieces.
class MemoryOutput {
 public:
  MemoryOutput() {
    fd_ = memfd_create("zenta-fuzz-wrap", 0);
    check(fd_ >= 0, "memfd_create failed");
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }

  /// Runs write_description into the memory file and returns what reached it.
  std::string write(std::string_view escaped, std::int64_t& budget) {
    zenta::OutputFile out;
    check(out.open(path_), "cannot open the memory file");
    zenta::write_description(out, escaped, budget);
    out.close();
    const off_t size = lseek(fd_, 0, SEEK_END);
    check(size >= 0, "lseek failed");
    std::string bytes(static_cast<std::size_t>(size), '\0');
    check(pread(fd_, bytes.data(), bytes.size(), 0) == size, "pread failed");
    return bytes;
  }

 private:
  int fd_ = -1;
  std::string path_;
};

void check_wrap(const std::string& escaped) {
  static MemoryOutput memory;
  std::int64_t budget = 0;
  const std::string written = memory.write(escaped, budget);
  check(budget >= 1 && budget % 2 == 1, "odd line count of a description");

  // Each line feed became CR LF, so the pieces are separated by "\r\n:dt.\r\n:dd." and the
  // whole starts with "\r\n:dd.". The cut is only visible when the text has no CR or LF.
  if (escaped.find_first_of("\r\n") != std::string::npos) return;
  const std::string_view kOpen = "\r\n:dd.";
  const std::string_view kSeparator = "\r\n:dt.\r\n:dd.";
  check(std::string_view(written).starts_with(kOpen), "description does not open with :dd.");
  std::vector<std::string_view> pieces;
  std::string_view rest = std::string_view(written).substr(kOpen.size());
  for (;;) {
    const std::size_t cut = rest.find(kSeparator);
    pieces.push_back(rest.substr(0, cut));
    if (cut == std::string_view::npos) break;
    rest = rest.substr(cut + kSeparator.size());
  }
  check(static_cast<std::int64_t>(pieces.size()) * 2 - 1 == budget, "line count differs from the pieces");
  // Every piece fits, and the pieces are, in order, the text without the blanks that lead
  // a piece.
  std::size_t at = 0;
  for (std::string_view piece : pieces) {
    check(piece.size() <= zenta::kMaxPiece, "a written piece is longer than 253 bytes");
    at = zenta::skip_blanks(escaped, at);
    check(std::string_view(escaped).substr(at, piece.size()) == piece, "pieces do not spell the text");
    at += piece.size();
  }
  check(zenta::skip_blanks(escaped, at) == escaped.size(), "text left over after the pieces");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zenta_fuzz::silence_console();
  if (size < 2) return 0;
  const bool repeat = (data[0] & 0x80) != 0;
  const std::size_t limit = (static_cast<std::size_t>(data[0] & 0x7F) << 8) | data[1];
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
  const std::string_view a = text.substr(0, text.size() / 2);
  const std::string_view b = text.substr(text.size() / 2);

  check_strip(text);
  check_strip(a);
  check_skip(text, 0);
  check_skip(text, limit);
  check_compare(a, b);
  check(zenta::until_nul(text).find('\0') == std::string_view::npos, "until_nul kept a NUL");

  std::string escaped(text);
  const std::size_t length = zenta::escaped_length(text);
  try {
    zenta::ipf_escape(escaped, limit);
    check(text.empty() || length < limit, "ipf_escape accepted a text at its limit");
    check(escaped.size() == length, "escaped_length differs from the escaped text");
  } catch (const zenta::RunEnded& ended) {
    check(ended.exitCode == 26 && length >= limit, "ipf_escape failed below its limit");
    check(escaped == text, "ipf_escape changed a text it refused");
  }

  std::string description(text);
  if (repeat && !text.empty()) {
    while (description.size() < 24000) description += description;
  }
  zenta::ipf_escape(description, std::size_t(-1));
  check_wrap(description);
  return 0;
}
