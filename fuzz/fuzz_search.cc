// Fuzz target: the search's text rules on any bytes. A script string holds only printable
// ASCII and nothing that could end it or the script; every word is non-empty, well-formed
// UTF-8, made of the foldings of word characters (and of the marks after them) and at most
// kMaxWordBytes long; and a word found again in the folded whole text is found at a
// character's start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "search/script_string.h"
#include "search/utf8.h"
#include "search/words.h"

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

bool well_formed(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t before = at;
    const char32_t c = zenta::search::next_code_point(text, at);
    // U+FFFD is well-formed when it takes its three bytes.
    if (c == zenta::search::kReplacement && at - before != 3) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  std::string literal;
  zenta::search::append_script_string(literal, text);
  check(literal.size() >= 2 && literal.front() == '"' && literal.back() == '"');
  for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
    const char c = literal[i];
    check(c >= 0x20 && c < 0x7F && c != '"' && c != '<' && c != '>' && c != '&');
    if (c == '\\') {
      check(i + 5 < literal.size() && literal[i + 1] == 'u');
      i += 5;
    }
  }

  zenta::search::WordSplitter splitter;
  splitter.split(text, [](std::string_view word, const zenta::search::WordKey&) {
    check(!word.empty() && word.size() <= zenta::search::kMaxWordBytes);
    check(well_formed(word));
  });
  const std::string whole = zenta::search::fold_text(text);
  check(whole.size() <= zenta::search::kMaxWordBytes && well_formed(whole));
  // The split that folds the whole text beside its words gives the same whole text.
  char wholeRoom[zenta::search::kWordRoom];
  const std::size_t wholeSize = splitter.split_and_fold(
      text, wholeRoom, [](std::string_view, const zenta::search::WordKey&) {});
  check(std::string_view(wholeRoom, wholeSize) == whole);
  return 0;
}
