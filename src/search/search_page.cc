/*
 * Builds the book's search page by joining fixed HTML with the texts of SearchPageText, and writes
 * it beside two scripts that the program carries as byte arrays. The markup functions return
 * pieces for other pages, while write_search_page puts its page together on its own. Its form
 * sends the same field, q, to the same address as the search box does, so a change to one form
 * belongs in the other too.
 */
#include "search/search_page.h"

#include "search/script_file.h"

// These arrays are declared without a length and read as C strings, so each must end in a zero
// byte and hold none before it.
extern "C" const unsigned char zenta_search_script[];
extern "C" const unsigned char zenta_filter_script[];

namespace zenta::search {

std::string_view search_box_markup() {
  return "<form class=\"search\" action=\"search.html\" method=\"get\" role=\"search\">"
         "<input type=\"search\" name=\"q\" aria-label=\"Search the book\" "
         "placeholder=\"Search the book\"> <button type=\"submit\">Search</button></form>\n";
}

std::string_view filter_scripts_markup() {
  return "<script src=\"search.js\"></script>\n<script src=\"search/chars.js\"></script>\n"
         "<script src=\"filter.js\"></script>\n";
}

std::string_view search_script() {
  return reinterpret_cast<const char*>(zenta_search_script);
}

void write_search_page(const std::string& folder, const SearchPageText& text) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"";
  // The texts go into the markup as they are, so they must come escaped: a double quote in this
  // one would end the attribute.
  page += text.language;
  page +=
      "\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Search - ";
  page += text.titleHtml;
  page += "</title>\n";
  page += text.iconLink;
  page += "<link rel=\"stylesheet\" href=\"";
  page += text.stylesheet;
  page += "\">\n</head>\n<body>\n";
  page += text.skipLink;
  page += "<header>\n<nav class=\"pager\" aria-label=\"Book\"><a href=\"";
  page += text.contents;
  page += "\">Contents</a></nav>\n<h1>Search: ";
  page += text.titleHtml;
  page +=
      "</h1>\n"
      "<form class=\"search\" action=\"search.html\" method=\"get\" role=\"search\">"
      "<input type=\"search\" name=\"q\" id=\"search-query\" aria-label=\"Search the book\" "
      "placeholder=\"Search the book\"> <button type=\"submit\">Search</button></form>\n"
      "</header>\n<main id=\"main\">\n"
      "<p id=\"search-status\" role=\"status\"><noscript>Searching needs JavaScript, which is "
      "off in this browser; the <a href=\"";
  page += text.contents;
  page +=
      "\">contents</a> lead to every area.</noscript></p>\n"
      "<ol id=\"search-results\" class=\"results\"></ol>\n</main>\n"
      "<script src=\"search.js\"></script>\n"
      "<script src=\"search/chars.js\"></script>\n"
      "<script src=\"search/trie.js\"></script>\n"
      "<script src=\"search/areas.js\"></script>\n"
      "<script>ZS.start();</script>\n"
      "</body>\n</html>\n";
  ScriptFile::write_whole(folder + "/search.html", page);
  ScriptFile::write_whole(folder + "/search.js", search_script());
  ScriptFile::write_whole(folder + "/filter.js", reinterpret_cast<const char*>(zenta_filter_script));
}

}  // namespace zenta::search
