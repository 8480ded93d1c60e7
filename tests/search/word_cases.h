#pragma once

#include <string>
#include <vector>

namespace zenta::search::testing {

/// One line of tests/search/word_cases.txt: a text and its folded words, blank-separated.
struct WordCase {
  std::string text;
  std::string words;
};

/// Reads the table, turning \xNN in a text into that byte.
std::vector<WordCase> read_word_cases(const std::string& path);

}  // namespace zenta::search::testing
