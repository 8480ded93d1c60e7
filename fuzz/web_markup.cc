/*
 * Checks generated pages and scripts against a strict whitelist and reports the first departure as
 * a message, with an empty string meaning no fault. A page is read left to right with one cursor
 * that the helpers advance: text up to the next '<', then the tag, whose name is pushed on or
 * popped from a stack of open elements. A script is read as a single call, with a bracket depth in
 * place of the stack and its strings handed to a helper. Each helper leaves the cursor at a fixed
 * place on success, and the callers rely on that.
 */
#include "web_markup.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "search/utf8.h"

namespace zenta_fuzz {

namespace {

/// One element the web book's writer makes and the attributes it gives it (blank
/// separated). Extend this table when the writer makes new markup.
struct ElementRule {
  std::string_view name;
  std::string_view attributes;
  bool isVoid = false;  // no end tag
};

// Names and attributes are matched exactly and in lower case. The void flag matters to page_fault,
// which never waits for an end tag of such an element.
constexpr std::array kElements = {
    ElementRule{"html", "lang"},
    ElementRule{"head", ""},
    ElementRule{"meta", "charset name content", true},
    ElementRule{"title", ""},
    ElementRule{"link", "rel href type sizes", true},
    ElementRule{"body", ""},
    ElementRule{"header", "id"},
    ElementRule{"footer", ""},
    ElementRule{"main", "id"},
    ElementRule{"nav", "class aria-label aria-labelledby"},
    ElementRule{"section", "class id"},
    ElementRule{"div", "class id role tabindex aria-label hidden"},
    ElementRule{"label", "for"},
    ElementRule{"form", "class action method role"},
    ElementRule{"input", "type name id aria-label aria-describedby autocomplete placeholder", true},
    ElementRule{"button", "type"},
    ElementRule{"h1", ""},
    ElementRule{"h2", "id"},
    ElementRule{"h3", ""},
    ElementRule{"p", "class id role"},
    ElementRule{"pre", "class role tabindex aria-label"},
    ElementRule{"ul", "class"},
    ElementRule{"ol", "class id"},
    ElementRule{"li", ""},
    ElementRule{"a", "class href rel"},
    ElementRule{"span", "class"},
    ElementRule{"table", "class"},
    ElementRule{"thead", ""},
    ElementRule{"tbody", ""},
    ElementRule{"tr", "id"},
    ElementRule{"th", "class colspan scope"},
    ElementRule{"td", "class colspan"},
    ElementRule{"script", "src"},
    ElementRule{"noscript", ""},
};

/// Elements whose content is raw text up to their end tag.
constexpr std::array<std::string_view, 1> kRawTextElements = {"script"};

/// How an address in href or src may begin (besides a relative path or a fragment).
constexpr std::array<std::string_view, 3> kSchemes = {"http:", "https:", "ftp:"};

// The pointer leads into the constant table, so it stays valid. An empty name matches no rule,
// which is how "<!--" or an upper-case tag is refused later.
const ElementRule* find_element(std::string_view name) {
  for (const ElementRule& rule : kElements) {
    if (rule.name == name) return &rule;
  }
  return nullptr;
}

// Compares whole words, so "aria" is not found in "aria-label". For "id" in "class id", the first
// word is bytes 0 to 4, the next starts at 6 and runs to the end, and it matches.
bool has_word(std::string_view words, std::string_view word) {
  for (std::size_t at = 0; at <= words.size();) {
    std::size_t end = words.find(' ', at);
    if (end == std::string_view::npos) end = words.size();
    if (words.substr(at, end - at) == word) return true;
    at = end + 1;
  }
  return false;
}

bool is_lower_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

/// Length of the character reference at the start of `text` ("&amp;", "&#39;", "&#x1F;"),
/// or 0 when it is none.
std::size_t reference_length(std::string_view text) {
  for (std::string_view named : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;", "&nbsp;"}) {
    if (text.substr(0, named.size()) == named) return named.size();
  }
  if (text.substr(0, 2) != "&#") return 0;
  std::size_t at = 2;
  const bool hex = at < text.size() && (text[at] == 'x' || text[at] == 'X');
  if (hex) ++at;
  const std::size_t digits = at;
  while (at < text.size() && (hex ? is_hex(text[at]) : (text[at] >= '0' && text[at] <= '9'))) ++at;
  // At least one digit and the closing ';' are required. For "&#x1F;" the digits start at 3 and
  // stop at 5, so the length is 6; "&#;" gives 0.
  return at > digits && at < text.size() && text[at] == ';' ? at + 1 : 0;
}

/// Text between tags, or an attribute value: no '<', and every '&' a reference.
std::string text_fault(std::string_view text, bool attribute) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '<') return "a '<' in text";
    if (attribute && text[at] == '"') return "a '\"' in an attribute value";
    if (text[at] == '&') {
      const std::size_t length = reference_length(text.substr(at));
      if (length == 0) return "a '&' that starts no character reference";
      // Stops on the reference's last byte, since the loop's own increment steps past it: "&amp;"
      // adds 4 here and 1 there.
      at += length - 1;
    }
  }
  return {};
}

bool well_formed_utf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t before = at;
    const char32_t c = zenta::search::next_code_point(text, at);
    // A malformed sequence also decodes to U+FFFD, and the bytes consumed tell the two apart: a
    // real U+FFFD takes exactly three.
    if (c == zenta::search::kReplacement && at - before != 3) return false;
    if (c < 0x20 && c != '\n' && c != '\t' && c != '\r') return false;
  }
  return true;
}

bool address_allowed(std::string_view value) {
  const std::size_t colon = value.find(':');
  const std::size_t slash = value.find_first_of("/?#");
  // A colon marks a scheme only when it comes before any '/', '?' or '#'. In "notes/a:b" the slash
  // is at 5 and the colon at 7, so the address is relative and allowed, while "mailto:x" must
  // match kSchemes and fails.
  if (colon == std::string_view::npos || (slash != std::string_view::npos && slash < colon)) return true;
  for (std::string_view scheme : kSchemes) {
    if (value.substr(0, scheme.size()) == scheme) return true;
  }
  return false;
}

/// Reads one tag after its '<' (start or end tag); fills `name` and says what is wrong.
std::string tag_fault(std::string_view page, std::size_t& at, std::string& name, bool& endTag) {
  // On entry the cursor is just after '<'; on success it is just after '>'. After a fault its
  // place has no meaning to the caller, which returns at once.
  endTag = at < page.size() && page[at] == '/';
  if (endTag) ++at;
  const std::size_t start = at;
  while (at < page.size() && is_lower_alnum(page[at])) ++at;
  name.assign(page.substr(start, at - start));
  const ElementRule* rule = find_element(name);
  if (rule == nullptr) return "an element the writer does not make: <" + name + ">";
  // End tags skip this loop, so "</p >" fails at the test for '>' below. Each attribute needs
  // exactly one blank before it, because a second blank would be read as the end of an empty name.
  while (at < page.size() && page[at] == ' ' && !endTag) {
    ++at;
    const std::size_t nameStart = at;
    while (at < page.size() && is_lower_alnum(page[at])) ++at;
    const std::string_view attribute = page.substr(nameStart, at - nameStart);
    if (!has_word(rule->attributes, attribute)) {
      return "an attribute the writer does not make: <" + name + " " + std::string(attribute) + ">";
    }
    if (at >= page.size() || page[at] != '=') continue;  // an attribute without a value
    if (++at >= page.size() || page[at] != '"') return "an attribute value not in double quotes";
    const std::size_t valueStart = ++at;
    // The value ends at the next double quote, so a quote inside a value has to be written as a
    // reference.
    const std::size_t valueEnd = page.find('"', valueStart);
    if (valueEnd == std::string_view::npos) return "an attribute value without its closing quote";
    const std::string_view value = page.substr(valueStart, valueEnd - valueStart);
    if (std::string fault = text_fault(value, true); !fault.empty()) return fault;
    // The favicon is the one address of another scheme: an SVG picture written in the page.
    const bool favicon = name == "link" && attribute == "href" && value.substr(0, 19) == "data:image/svg+xml,";
    if ((attribute == "href" || attribute == "src") && !favicon && !address_allowed(value)) {
      return "an address with a scheme the writer does not make: " + std::string(value);
    }
    // Past the closing quote only a blank or '>' can follow; anything else ends the loop and fails
    // the test below.
    at = valueEnd + 1;
  }
  if (at >= page.size() || page[at] != '>') return "a tag that is not closed right after its name or attributes";
  ++at;
  return {};
}

/// Reads a script string from its opening quote at `at` to its closing quote, where `at` is
/// left: printable ASCII, nothing that ends the string or the script, only whole "\uXXXX"
/// escapes, and those spell well-formed UTF-16 (every surrogate in a pair).
std::string string_fault(std::string_view script, std::size_t& at) {
  bool highSurrogateOpen = false;
  for (++at; at < script.size() && script[at] != '"'; ++at) {
    const char s = script[at];
    // Bytes from 0x80 up are refused whether char is signed or not: they are negative and below
    // 0x20, or else at least 0x7F.
    if (s < 0x20 || s >= 0x7F || s == '<' || s == '>' || s == '&') {
      return "a script string holds a byte that could end it or the script";
    }
    if (s != '\\') {
      if (highSurrogateOpen) return "a script string holds a high surrogate without its low one";
      continue;
    }
    if (at + 5 >= script.size() || script[at + 1] != 'u') return "a script string holds an escape other than \\uXXXX";
    unsigned unit = 0;
    for (std::size_t d = at + 2; d < at + 6; ++d) {
      if (!is_hex(script[d])) return "a script string holds a broken \\uXXXX escape";
      // is_hex has already passed, so anything above '9' is a letter, and OR with 0x20 lowers its
      // case. "00e9" builds up as 0, 0, 14, 233.
      unit = unit * 16 + static_cast<unsigned>(script[d] <= '9' ? script[d] - '0' : (script[d] | 0x20) - 'a' + 10);
    }
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (low != highSurrogateOpen) return "a script string holds a surrogate out of its pair";
    highSurrogateOpen = high;
    // Leaves the cursor on the last hex digit; the loop's increment moves on.
    at += 5;
  }
  if (at >= script.size()) return "a script string is never closed";
  if (highSurrogateOpen) return "a script string ends inside a surrogate pair";
  return {};
}

}  // namespace

std::string page_fault(std::string_view page) {
  constexpr std::string_view kDoctype = "<!DOCTYPE html>\n";
  if (page.substr(0, kDoctype.size()) != kDoctype) return "the page does not start with its doctype";
  // Done for the whole page before any parsing, so the later byte-wise searches for ASCII marks
  // cannot hit the inside of a multi-byte character.
  if (!well_formed_utf8(page)) return "the page is not well-formed UTF-8 without control characters";
  std::vector<std::string> open;
  std::size_t at = kDoctype.size();
  while (at < page.size()) {
    const std::size_t tag = page.find('<', at);
    const std::size_t textEnd = tag == std::string_view::npos ? page.size() : tag;
    // Also covers the text after the last tag, where textEnd is the page's end and the loop then
    // stops.
    if (std::string fault = text_fault(page.substr(at, textEnd - at), false); !fault.empty()) return fault;
    if (tag == std::string_view::npos) break;
    at = tag + 1;
    std::string name;
    bool endTag = false;
    if (std::string fault = tag_fault(page, at, name, endTag); !fault.empty()) return fault;
    const ElementRule* rule = find_element(name);
    if (endTag) {
      // Only the innermost open element may be closed, which enforces nesting. Void elements are
      // never pushed, so "</meta>" is refused here too.
      if (open.empty() || open.back() != name) return "an end tag </" + name + "> that closes no open element";
      open.pop_back();
      continue;
    }
    // The rule cannot be null here, because tag_fault has already refused unknown names.
    if (rule->isVoid) continue;
    open.push_back(name);
    for (std::string_view raw : kRawTextElements) {
      if (name != raw) continue;
      const std::string close = "</" + name + ">";
      // Raw content is not parsed as markup. It is searched for its end tag, checked byte by byte
      // and skipped together with that tag, so the name pushed above is popped here and not by the
      // end-tag branch.
      const std::size_t end = page.find(close, at);
      if (end == std::string_view::npos) return "a <" + name + "> element without its end tag";
      const std::string_view content = page.substr(at, end - at);
      for (char c : content) {
        if (c == '<' || c == '"' || c == '\'' || static_cast<unsigned char>(c) >= 0x80) {
          return "a <" + name + "> element whose content holds text from outside the writer";
        }
      }
      at = end + close.size();
      open.pop_back();
    }
  }
  if (!open.empty()) return "the element <" + open.back() + "> is never closed";
  return {};
}

std::string script_fault(std::string_view script) {
  // "ZS." and the function's name, then its arguments; the script ends with ");\n".
  std::size_t at = 3;
  while (at < script.size() && script[at] >= 'a' && script[at] <= 'z') ++at;
  // The order of these tests matters: the length is known to be large enough before the last three
  // bytes are taken.
  if (script.substr(0, 3) != "ZS." || at == 3 || at >= script.size() || script[at] != '(' ||
      script.size() < at + 3 || script.substr(script.size() - 3) != ");\n") {
    return "the script is not one call ZS.x(...);";
  }
  int depth = 0;
  // The bound leaves out the final ";\n", so the last byte read is the call's ')'. In
  // "ZS.x([1,null]);\n" the loop runs from 4 to 13 and the depth goes 1, 2, 1, 0.
  for (; at < script.size() - 2; ++at) {
    const char c = script[at];
    if (c == '"') {
      // string_fault leaves the cursor on the closing quote, and the loop's increment steps over
      // it.
      if (std::string fault = string_fault(script, at); !fault.empty()) return fault;
      continue;
    }
    if (script.substr(at, 4) == "null") {
      at += 3;
      continue;
    }
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    // Depth 0 is accepted only on a ')', so a digit or comma after the call has closed is refused,
    // as is a further closing bracket, which takes the depth below 0.
    if (depth < 0 || (depth == 0 && c != ')')) return "the script's call is closed before its end";
    const bool plain = (c >= '0' && c <= '9') || std::string_view("()[],-").find(c) != std::string_view::npos;
    if (!plain) return "the script holds text outside its strings";
  }
  if (depth != 0) return "the script leaves a bracket open";
  return {};
}

}  // namespace zenta_fuzz
