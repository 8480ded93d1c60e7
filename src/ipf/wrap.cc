#include "ipf/wrap.h"

#include "base/text.h"

namespace zenta {

std::size_t find_break(std::string_view escaped, std::size_t start) {
  // Search the 50 bytes up to the piece's greatest end, from the right: a period (the end of
  // a symbol) wins at once; else the rightmost blank or the leftmost closing bracket,
  // whichever stands further right; else a hard cut at the window end.
  const std::size_t windowEnd = start + kMaxPiece - 1;
  const std::size_t npos = std::string_view::npos;
  std::size_t blank = npos;
  std::size_t bracket = npos;
  for (std::size_t i = windowEnd; i + kBreakWindow > windowEnd; --i) {
    const char c = escaped[i];
    if (c == '.') return i;
    if (c == ' ') {
      if (blank == npos) blank = i;
    } else if (c == ')' || c == ']' || c == '}') {
      bracket = i;
    }
  }
  if (blank == npos && bracket == npos) return windowEnd;
  if (blank == npos) return bracket;
  if (bracket == npos) return blank;
  return blank > bracket ? blank : bracket;
}

namespace {
void write_piece(OutputFile& out, std::string_view piece) {
  out.write(Markup("\n:dd."));
  out.write(piece.substr(skip_blanks(piece)));
}
}  // namespace

void write_description(OutputFile& out, std::string_view escaped, std::int64_t& lineBudget) {
  std::size_t start = 0;
  while (escaped.size() - start > kMaxPiece) {
    const std::size_t end = find_break(escaped, start);
    write_piece(out, escaped.substr(start, end - start + 1));
    out.write(Markup("\n:dt."));
    lineBudget += 2;
    start = end + 1;
  }
  write_piece(out, escaped.substr(start));
  lineBudget += 1;
}

}  // namespace zenta
