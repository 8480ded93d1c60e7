#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>

#include "base/charset_conversion.h"

namespace zenta {

namespace {

constexpr char32_t kUnmapped = 0xFFFFFFFF;
constexpr char32_t kLead = 0xFFFFFFFE;  // the first byte of a pair

struct SingleByteSet {
  const char* name;
  char32_t codePoints[256];  // kUnmapped for a byte the set does not map
};

#include "charset_tables.inc"

std::size_t utf8_length(char32_t c) {
  return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

void put_utf8(char*& out, char32_t c) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The converters below take one character at a time: what it decodes to, or why not.
struct Decoded {
  CharsetConversion::Step step;  // Done when the character was decoded
  std::size_t length = 0;        // of its bytes
  char32_t c[2] = {0, 0};        // a UTF-16 pair from a code page may be one character
  std::size_t count = 0;
};

class CharacterConversion : public CharsetConversion {
 public:
  void reset() override {}
  void finish(char*&, std::size_t&) override {}

  Step convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) override {
    while (inLeft > 0) {
      const Decoded d = decode(std::string_view(in, inLeft));
      if (d.step != Step::Done) return d.step;
      std::size_t need = 0;
      for (std::size_t i = 0; i < d.count; ++i) need += utf8_length(d.c[i]);
      if (need > outLeft) return Step::OutputFull;
      for (std::size_t i = 0; i < d.count; ++i) put_utf8(out, d.c[i]);
      outLeft -= need;
      in += d.length;
      inLeft -= d.length;
    }
    return Step::Done;
  }

 private:
  virtual Decoded decode(std::string_view bytes) const = 0;
};

class TableConversion final : public CharacterConversion {
 public:
  explicit TableConversion(const SingleByteSet& set) : set_(set) {}

 private:
  Decoded decode(std::string_view bytes) const override {
    const char32_t c = set_.codePoints[static_cast<unsigned char>(bytes[0])];
    if (c == kUnmapped) return {Step::Invalid};
    return {Step::Done, 1, {c, 0}, 1};
  }
  const SingleByteSet& set_;
};

// Well-formed UTF-8 as iconv takes it: no overlong forms, surrogates or code points past
// U+10FFFF; a sequence cut off by the end of the input is incomplete, not invalid.
class Utf8Conversion final : public CharacterConversion {
  Decoded decode(std::string_view bytes) const override {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {Step::Done, 1, {lead, 0}, 1};
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    char32_t c;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, c = lead & 0x0Fu;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, c = lead & 0x07u;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return {Step::Invalid};
    }
    for (std::size_t i = 1; i < length; ++i) {
      if (i >= bytes.size()) return {Step::Incomplete};
      const unsigned char next = byte(i);
      if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {Step::Invalid};
      c = (c << 6) | (next & 0x3Fu);
    }
    return {Step::Done, length, {c, 0}, 1};
  }
};

// Shift_JIS by the table that the build machine's iconv wrote: Windows' code page 932 reads
// 5C as a backslash, 7E as a tilde and a few signs otherwise. A first byte whose second byte
// makes no character is invalid alone, and the second byte is read anew.
class ShiftJisConversion final : public CharacterConversion {
  Decoded decode(std::string_view bytes) const override {
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    const char32_t c = kShiftJisBytes[first];
    if (c == kUnmapped) return {Step::Invalid};
    if (c != kLead) return {Step::Done, 1, {c, 0}, 1};
    if (bytes.size() < 2) return {Step::Incomplete};
    const char32_t pair = kShiftJisPairs[lead_index(first)][static_cast<unsigned char>(bytes[1])];
    if (pair == kUnmapped) return {Step::Invalid};
    return {Step::Done, 2, {pair, 0}, 1};
  }

  // The row of kShiftJisPairs for a first byte of a pair: the first bytes in order.
  static std::size_t lead_index(unsigned char first) {
    std::size_t index = 0;
    for (unsigned b = 0; b < first; ++b) index += kShiftJisBytes[b] == kLead;
    return index;
  }
};

// A set of several bytes a character through a code page of Windows: the shortest run of at
// most four bytes that the code page takes as a whole character.
class CodePageConversion final : public CharacterConversion {
 public:
  explicit CodePageConversion(UINT codePage) : codePage_(codePage) {}

 private:
  Decoded decode(std::string_view bytes) const override {
    const std::size_t most = bytes.size() < 4 ? bytes.size() : 4;
    for (std::size_t n = 1; n <= most; ++n) {
      wchar_t wide[4];
      const int got = MultiByteToWideChar(codePage_, MB_ERR_INVALID_CHARS, bytes.data(),
                                          static_cast<int>(n), wide, 4);
      if (got == 1) return {Step::Done, n, {static_cast<char32_t>(wide[0]), 0}, 1};
      if (got == 2 && wide[0] >= 0xD800 && wide[0] < 0xDC00) {
        const char32_t c = 0x10000 + ((char32_t(wide[0]) - 0xD800) << 10) + (wide[1] - 0xDC00);
        return {Step::Done, n, {c, 0}, 1};
      }
      if (got == 2) {
        return {Step::Done, n, {static_cast<char32_t>(wide[0]), static_cast<char32_t>(wide[1])}, 2};
      }
    }
    return {bytes.size() < 4 ? Step::Incomplete : Step::Invalid};
  }
  UINT codePage_;
};

std::string upper(std::string_view name) {
  std::string text(name);
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The names iconv gives the same sets too.
std::string canonical_name(std::string name) {
  const auto starts = [&](std::string_view prefix) { return name.rfind(prefix, 0) == 0; };
  if (starts("CP") && name.size() == 5) return "IBM" + name.substr(2);          // CP437
  if (starts("CP125") && name.size() == 6) return "WINDOWS-" + name.substr(2);  // CP1252
  if (starts("ISO8859-") || starts("ISO_8859-"))
    return "ISO-8859-" + name.substr(name.find('-') + 1);
  if (name == "LATIN1" || name == "L1") return "ISO-8859-1";
  if (name == "UTF8") return "UTF-8";
  return name;
}

struct CodePageName {
  const char* name;
  UINT codePage;
};

constexpr CodePageName kCodePages[] = {
    {"CP932", 932}, {"GBK", 936},   {"CP936", 936},     {"EUC-KR", 949},   {"CP949", 949},
    {"BIG5", 950},  {"CP950", 950}, {"GB18030", 54936}, {"EUC-JP", 20932},
};

}  // namespace

std::unique_ptr<CharsetConversion> CharsetConversion::open(const std::string& charset) {
  // The code pages' own names first: CP936 is GBK, not an IBM set of that number.
  const std::string given = upper(charset);
  if (given == "SHIFT_JIS" || given == "SJIS" || given == "SHIFT-JIS")
    return std::make_unique<ShiftJisConversion>();
  for (const CodePageName& page : kCodePages) {
    if (given == page.name && IsValidCodePage(page.codePage))
      return std::make_unique<CodePageConversion>(page.codePage);
  }
  const std::string name = canonical_name(given);
  if (name == "UTF-8") return std::make_unique<Utf8Conversion>();
  for (const SingleByteSet& set : kSingleByteSets) {
    if (name == set.name) return std::make_unique<TableConversion>(set);
  }
  return nullptr;
}

}  // namespace zenta
