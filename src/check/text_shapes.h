#pragma once

#include <algorithm>
#include <string_view>

namespace zenta {

inline bool is_decimal_digit(char c) {
  return c >= '0' && c <= '9';
}

/// True for digits with . / - : between them only: a date, a time, a number or a version
/// ("03-12-93", "12345", "2.1").
inline bool is_digits_and_separators(std::string_view text) {
  if (text.empty() || !is_decimal_digit(text.front()) || !is_decimal_digit(text.back()))
    return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return is_decimal_digit(c) || c == '.' || c == '/' || c == '-' || c == ':';
  });
}

}  // namespace zenta
