#pragma once

#include <string>
#include <string_view>

namespace zenta_fuzz {

/// Checks a page of the web book: a doctype, then well-formed and well-nested markup made
/// only of the elements and attributes in the writer's table (web_markup.cc), every
/// attribute value in double quotes, every '&' a character reference, no '<' in text, and
/// well-formed UTF-8 throughout. Returns what is wrong, or an empty text.
std::string page_fault(std::string_view page);

/// Checks a script under search/: one call "ZS.x(...);" whose arguments are numbers, null,
/// arrays and double-quoted strings of printable ASCII with only "\uXXXX" escapes, so that
/// nothing of the list ends a string or the script. Returns what is wrong, or an empty text.
std::string script_fault(std::string_view script);

}  // namespace zenta_fuzz
