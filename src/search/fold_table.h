#pragma once

#include <string>

namespace zenta::search {

/// The script search/chars.js: ZS.c([first, last, ...], [code point, "folded", ...]) with the
/// ranges of word characters (is_word_char) and the folding of every character that folding
/// changes (append_folded), both written from the tables the index writer uses, so the page
/// splits and folds a query exactly as the index was written.
std::string character_table_script();

}  // namespace zenta::search
