/*
 * Wraps an iconv descriptor that open() obtains and the object closes when destroyed, with iconv's
 * results and errno turned into steps.
 */
#include <iconv.h>

#include <cerrno>

#include "base/charset_conversion.h"

namespace zenta {

namespace {

class IconvConversion final : public CharsetConversion {
 public:
  explicit IconvConversion(iconv_t converter) : converter_(converter) {}
  ~IconvConversion() override { iconv_close(converter_); }

  void reset() override { iconv(converter_, nullptr, nullptr, nullptr, nullptr); }

  Step convert(const char*& in, std::size_t& inLeft, char*& out, std::size_t& outLeft) override {
    // iconv wants a non-const pointer; the copy is written back after failures too, so the caller
    // resumes where iconv stopped.
    char* inPtr = const_cast<char*>(in);
    const std::size_t done = iconv(converter_, &inPtr, &inLeft, &out, &outLeft);
    in = inPtr;
    if (done != static_cast<std::size_t>(-1)) return Step::Done;
    if (errno == E2BIG) return Step::OutputFull;
    // EINVAL means the input ends inside a sequence; EILSEQ falls to Invalid.
    return errno == EINVAL ? Step::Incomplete : Step::Invalid;
  }

  void finish(char*& out, std::size_t& outLeft) override {
    iconv(converter_, nullptr, nullptr, &out, &outLeft);
  }

 private:
  iconv_t converter_;
};

}  // namespace

std::unique_ptr<CharsetConversion> CharsetConversion::open(const std::string& charset) {
  const iconv_t converter = iconv_open("UTF-8", charset.c_str());
  // iconv_open signals failure with -1, not null, so no object ever holds a bad descriptor.
  if (converter == reinterpret_cast<iconv_t>(-1)) return nullptr;
  return std::make_unique<IconvConversion>(converter);
}

}  // namespace zenta
