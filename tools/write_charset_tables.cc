// Writes the 256-entry tables of the single-byte character sets that the Windows build reads,
// and the table of Shift_JIS (whose code page 932 on Windows reads 5C, 7E and a few signs
// otherwise), from the build machine's iconv, so that both builds read every byte alike.
// usage: write_charset_tables OUTPUT

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kSets[] = {
    "IBM437",       "IBM850",       "IBM852",       "IBM865",       "IBM866",       "WINDOWS-1250",
    "WINDOWS-1251", "WINDOWS-1252", "WINDOWS-1253", "WINDOWS-1254", "WINDOWS-1255", "WINDOWS-1256",
    "WINDOWS-1257", "WINDOWS-1258", "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-3",   "ISO-8859-4",
    "ISO-8859-5",   "ISO-8859-6",   "ISO-8859-7",   "ISO-8859-8",   "ISO-8859-9",   "ISO-8859-10",
    "ISO-8859-11",  "ISO-8859-13",  "ISO-8859-14",  "ISO-8859-15",  "ISO-8859-16",  "KOI8-R",
    "KOI8-U",
};

// A byte the set does not map.
constexpr unsigned long kUnmapped = 0xFFFFFFFF;

// The one code point iconv gives for `byte`, or kUnmapped; false when the set is not one of
// single bytes alone.
bool code_point(iconv_t converter, int byte, unsigned long& c) {
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char in = static_cast<char>(byte);
  char* inPtr = &in;
  std::size_t inLeft = 1;
  unsigned char out[16];
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof out;
  if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
    c = kUnmapped;
    return true;
  }
  // Sets that combine a letter with the accent after it hold the letter back until then.
  iconv(converter, nullptr, nullptr, &outPtr, &outLeft);
  if (sizeof out - outLeft != 4) return false;
  c = static_cast<unsigned long>(out[0]) | static_cast<unsigned long>(out[1]) << 8 |
      static_cast<unsigned long>(out[2]) << 16 | static_cast<unsigned long>(out[3]) << 24;
  return true;
}

// How iconv reads `bytes` as one character: its code point, kLead when the bytes are the
// start of a longer one, kUnmapped when they are no character.
constexpr unsigned long kLead = 0xFFFFFFFE;

unsigned long read_character(iconv_t converter, const char* bytes, std::size_t size) {
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char in[2];
  std::memcpy(in, bytes, size);
  char* inPtr = in;
  std::size_t inLeft = size;
  unsigned char out[16];
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t outLeft = sizeof out;
  if (iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
    return errno == EINVAL ? kLead : kUnmapped;
  if (sizeof out - outLeft != 4) return kUnmapped;  // two characters: not one of two bytes
  return static_cast<unsigned long>(out[0]) | static_cast<unsigned long>(out[1]) << 8 |
         static_cast<unsigned long>(out[2]) << 16 | static_cast<unsigned long>(out[3]) << 24;
}

// Shift_JIS: what each byte reads as (kLead for the first byte of a pair), then for each first
// byte of a pair, in order, what each second byte after it makes.
bool write_shift_jis(std::FILE* out) {
  const iconv_t converter = iconv_open("UTF-32LE", "SHIFT_JIS");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    std::fprintf(stderr, "write_charset_tables: iconv knows no SHIFT_JIS\n");
    return false;
  }
  unsigned long single[256];
  int leads = 0;
  std::fprintf(out, "constexpr char32_t kShiftJisBytes[256] = {");
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    single[b] = read_character(converter, &byte, 1);
    if (single[b] == kLead) ++leads;
    std::fprintf(out, "%s0x%lX,", b % 8 == 0 ? "\n    " : " ", single[b]);
  }
  std::fprintf(out, "\n};\n\nconstexpr char32_t kShiftJisPairs[%d][256] = {\n", leads);
  for (int lead = 0; lead < 256; ++lead) {
    if (single[lead] != kLead) continue;
    std::fprintf(out, "    {");
    for (int b = 0; b < 256; ++b) {
      const char pair[2] = {static_cast<char>(lead), static_cast<char>(b)};
      const unsigned long c = read_character(converter, pair, 2);
      std::fprintf(out, "%s0x%lX,", b % 8 == 0 ? "\n        " : " ", c == kLead ? kUnmapped : c);
    }
    std::fprintf(out, "},\n");
  }
  std::fprintf(out, "};\n");
  iconv_close(converter);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  std::fprintf(out, "// Written by write_charset_tables at build time; not to be edited.\n\n");
  std::fprintf(out, "constexpr SingleByteSet kSingleByteSets[] = {\n");
  for (const char* name : kSets) {
    const iconv_t converter = iconv_open("UTF-32LE", name);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
      std::fprintf(stderr, "write_charset_tables: iconv knows no %s\n", name);
      return 1;
    }
    std::fprintf(out, "    {\"%s\", {", name);
    for (int b = 0; b < 256; ++b) {
      unsigned long c;
      if (!code_point(converter, b, c)) {
        std::fprintf(stderr, "write_charset_tables: %s is not a set of single bytes\n", name);
        return 1;
      }
      std::fprintf(out, "%s0x%lX", b % 8 == 0 ? "\n        " : " ", c);
      if (b < 255) std::fputc(',', out);
    }
    std::fprintf(out, "}},\n");
    iconv_close(converter);
  }
  std::fprintf(out, "};\n\n");
  if (!write_shift_jis(out)) return 1;
  return std::fclose(out) == 0 ? 0 : 1;
}
