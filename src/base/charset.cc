#include "base/charset.h"

#include "base/byte_scan.h"
#include "base/charset_conversion.h"

namespace zenta {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

/// True for the code points that the web book drops: C0 controls but TAB, DEL and C1.
bool dropped(char32_t c) {
  return (c < 0x20 && c != '\t') || (c >= 0x7F && c < 0xA0);
}

/// The first code point of a well-formed UTF-8 text from iconv.
char32_t first_code_point(std::string_view utf8) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return lead;
  if (lead < 0xE0) return ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
  if (lead < 0xF0) return ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
  return ((lead & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) |
         (byte(3) & 0x3Fu);
}

/// Length of the UTF-8 sequence that starts with `lead`.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

/// Length of the well-formed UTF-8 sequence of one Unicode scalar value at the start of
/// `utf8`, or 0 when none starts there. glibc's converter from UTF-8 passes on sequences
/// above U+10FFFF and the old five- and six-byte forms, which no reader of a page takes.
std::size_t well_formed_length(std::string_view utf8) {
  const unsigned char lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x80) return 1;
  if (lead < 0xC2 || lead > 0xF4) return 0;
  const std::size_t n = sequence_length(lead);
  if (utf8.size() < n) return 0;
  // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
  const unsigned char second = static_cast<unsigned char>(utf8[1]);
  const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < n; ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) return 0;
  }
  return n;
}

/// Appends iconv's UTF-8 output without the code points the book drops; a byte that starts
/// no well-formed sequence becomes one U+FFFD, like an invalid input sequence.
void append_kept(std::string_view utf8, std::string& out) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::size_t n = well_formed_length(utf8.substr(i));
    if (n == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    const std::string_view one = utf8.substr(i, n);
    if (!dropped(first_code_point(one))) out += one;
    i += n;
  }
}

}  // namespace

bool charset_known(const std::string& charset) {
  return CharsetConversion::open(charset) != nullptr;
}

TextDecoder::TextDecoder(const std::string& charset) : charset_(charset) {
  // Each byte is converted alone; a byte that iconv calls the start of a longer sequence
  // shows that the set is not one of single bytes.
  const std::unique_ptr<CharsetConversion> converter = CharsetConversion::open(charset);
  if (converter == nullptr) return;
  byTable_ = true;
  for (int b = 0; b < 256 && byTable_; ++b) {
    converter->reset();
    const char in = static_cast<char>(b);
    char utf8[16];
    const char* inPtr = &in;
    std::size_t inLeft = 1;
    char* outPtr = utf8;
    std::size_t outLeft = sizeof utf8;
    const CharsetConversion::Step step = converter->convert(inPtr, inLeft, outPtr, outLeft);
    if (step == CharsetConversion::Step::Incomplete) {
      byTable_ = false;
    } else if (step != CharsetConversion::Step::Done) {
      table_[b] = kReplacement;
    } else {
      // A set that combines a letter with an accent after it (Windows-1255, Windows-1258)
      // holds the letter back until the next byte or the end: the table takes it as the end.
      converter->finish(outPtr, outLeft);
      append_kept(std::string_view(utf8, static_cast<std::size_t>(outPtr - utf8)), table_[b]);
    }
  }
  for (int b = 0; b < 256; ++b)
    same_[b] = byTable_ && table_[b].size() == 1 && table_[b][0] == static_cast<char>(b);
  printableSame_ = byTable_;
  for (int b = 0x20; b <= 0x7E; ++b) printableSame_ = printableSame_ && same_[b];
}

// The first byte at or after `at` that is not printable ASCII, or `end`.
const char* TextDecoder::skip_printable(const char* at, const char* end) const {
  if (!printableSame_) return at;
  while (end - at >= static_cast<std::ptrdiff_t>(byte_scan::kBlock)) {
    const unsigned mask = byte_scan::unprintable_mask(byte_scan::load_block(at));
    if (mask != 0) return at + byte_scan::first_bit(mask);
    at += byte_scan::kBlock;
  }
  return at;
}

TextDecoder::~TextDecoder() = default;

void TextDecoder::append(std::string_view bytes, std::string& out) {
  if (!byTable_) {
    append_through_iconv(bytes, out);
    return;
  }
  // Runs of bytes that stand for themselves (ASCII, most of a list) are copied at once.
  const char* at = bytes.data();
  const char* const end = at + bytes.size();
  while (at < end) {
    const char* run = at;
    at = skip_printable(at, end);
    while (at < end && same_[static_cast<unsigned char>(*at)]) ++at;
    out.append(run, static_cast<std::size_t>(at - run));
    if (at < end) out += table_[static_cast<unsigned char>(*at++)];
  }
}

void TextDecoder::append_through_iconv(std::string_view bytes, std::string& out) {
  if (converter_ == nullptr) converter_ = CharsetConversion::open(charset_);
  CharsetConversion& converter = *converter_;
  converter.reset();
  const char* inPtr = bytes.data();
  std::size_t inLeft = bytes.size();
  char utf8[1024];
  while (inLeft > 0) {
    char* outPtr = utf8;
    std::size_t outLeft = sizeof utf8;
    const CharsetConversion::Step step = converter.convert(inPtr, inLeft, outPtr, outLeft);
    append_kept(std::string_view(utf8, static_cast<std::size_t>(outPtr - utf8)), out);
    if (step == CharsetConversion::Step::Done || step == CharsetConversion::Step::OutputFull)
      continue;
    // An invalid sequence, or one cut off by the end of the text: one replacement for its
    // first byte, and the conversion goes on after it.
    out += kReplacement;
    // glibc's UHC (CP949) reports some invalid pairs after it has taken them in, at the end
    // of the text too: there is then no byte left to step over.
    if (inLeft == 0) break;
    ++inPtr;
    --inLeft;
    converter.reset();
  }
  // A stateful set may still hold output for the shift back to its initial state.
  char* outPtr = utf8;
  std::size_t outLeft = sizeof utf8;
  converter.finish(outPtr, outLeft);
  append_kept(std::string_view(utf8, static_cast<std::size_t>(outPtr - utf8)), out);
}

}  // namespace zenta
