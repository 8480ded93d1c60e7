#include "html/html_file.h"

#include "base/byte_scan.h"
#include "html/html_text.h"

namespace zenta {

void HtmlFile::open(const std::string& path) {
  if (!out_.open(path)) fail_write();
}

void HtmlFile::list_text(std::string_view bytes) {
  if (!decoder_.by_table()) {
    decoded_.clear();
    decoder_.append(bytes, decoded_);
    utf8_text(decoded_);
    return;
  }
  // Decoded and escaped in one pass: most bytes stand for themselves and need no escape, so
  // they go out in runs. A long text goes out in pieces, so that its escaped form is never
  // held whole.
  constexpr std::size_t kPiece = 64 << 10;
  escaped_.clear();
  std::size_t run = 0;
  const bool printableSame = decoder_.printable_same();
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Printable ASCII but '&', '<' and '>' goes out as it is: found sixteen bytes at a time.
    while (printableSame && bytes.size() - i >= byte_scan::kBlock) {
      const byte_scan::Block block = byte_scan::load_block(bytes.data() + i);
      const unsigned stops = byte_scan::unprintable_mask(block) |
                             byte_scan::equal_mask(block, '&') | byte_scan::equal_mask(block, '<') |
                             byte_scan::equal_mask(block, '>');
      if (stops != 0) {
        i += byte_scan::first_bit(stops);
        break;
      }
      i += byte_scan::kBlock;
    }
    if (i == bytes.size()) break;
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (decoder_.same(byte) && byte != '&' && byte != '<' && byte != '>') continue;
    escaped_.append(bytes, run, i - run);
    append_html_text(escaped_, decoder_.form(byte));
    run = i + 1;
    if (escaped_.size() >= kPiece) {
      out_.write_prepared(escaped_);
      escaped_.clear();
    }
  }
  if (run == 0) {
    out_.write_prepared(bytes);
    return;
  }
  escaped_.append(bytes, run, bytes.size() - run);
  out_.write_prepared(escaped_);
}

void HtmlFile::utf8_text(std::string_view text) {
  escaped_.clear();
  append_html_text(escaped_, text);
  out_.write_prepared(escaped_);
}

}  // namespace zenta
