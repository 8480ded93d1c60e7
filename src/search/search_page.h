#pragma once

#include <string>
#include <string_view>

#include "search/search_index_writer.h"

namespace zenta::search {

/// The search box every page of the book carries: a plain form that leads to
/// search.html?q=..., so it needs no script on the page that holds it.
std::string_view search_box_markup();

/// The scripts that run the filter box of an area page (filter.js, on the search's word
/// tables), for the end of its body.
std::string_view filter_scripts_markup();

/// Writes search.html, search.js and filter.js into the book's folder.
void write_search_page(const std::string& folder, const SearchPageText& text);

/// The page's script (search.js) as the program carries it.
std::string_view search_script();

}  // namespace zenta::search
