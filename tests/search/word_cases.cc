/*
 * Parses the word-case table line by line into pairs of text and expected words, skipping empty
 * lines and those that begin with '#'.
 */
#include "word_cases.h"

#include <fstream>

namespace zenta::search::testing {

std::vector<WordCase> read_word_cases(const std::string& path) {
  std::vector<WordCase> cases;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    WordCase c;
    const std::string text = line.substr(0, tab);
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The escape needs both digits present: "\x41" becomes 'A', but a text ending in "\x4" keeps
      // those three characters.
      if (text.compare(i, 2, "\\x") == 0 && i + 3 < text.size()) {
        c.text += static_cast<char>(std::stoi(text.substr(i + 2, 2), nullptr, 16));
        i += 3;
      } else {
        c.text += text[i];
      }
    }
    c.words = tab == std::string::npos ? "" : line.substr(tab + 1);
    cases.push_back(c);
  }
  return cases;
}

}  // namespace zenta::search::testing
