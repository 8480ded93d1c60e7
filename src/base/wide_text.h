#pragma once

#include <string>

namespace zenta {

/// The UTF-16 form of UTF-8 text, for the wide calls of Windows (invalid bytes become U+FFFD).
std::wstring wide_from_utf8(const std::string& text);

/// The UTF-8 form of UTF-16 text from Windows.
std::string utf8_from_wide(const std::wstring& text);

}  // namespace zenta
