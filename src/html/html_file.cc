#include "html/html_file.h"

#include "html/html_text.h"

namespace zenta {

void HtmlFile::open(const std::string& path) {
  if (!out_.open(path)) fail_write();
}

void HtmlFile::list_text(std::string_view bytes) {
  decoded_.clear();
  decoder_.append(bytes, decoded_);
  utf8_text(decoded_);
}

void HtmlFile::utf8_text(std::string_view text) {
  escaped_.clear();
  append_html_text(escaped_, text);
  out_.write_prepared(escaped_);
}

}  // namespace zenta
