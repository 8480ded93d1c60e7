#pragma once

#include <string_view>

namespace zenta {

/// The one stylesheet of the web book (style.css): readable on a phone and a desktop, light
/// and dark schemes from the reader's setting, listing text in a monospace font, printable.
extern const std::string_view kStylesheet;

}  // namespace zenta
