/*
 * Lists the configuration's key names and finds those a mistyped name may stand for. key_names()
 * builds its list on the first call and hands out the same one afterwards; keys_near() measures
 * the given name against each entry with letter_distance() and sorts the ones close enough.
 */
#include "check/key_names.h"

#include <algorithm>

#include "config/config_reader.h"

namespace zenta {

const std::vector<std::string>& key_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> result;
    auto add = [&](std::string name) {
      // A name already taken keeps its first place, so a newer key that key_texts() also holds is
      // not listed twice.
      if (std::find(result.begin(), result.end(), name) == result.end())
        result.push_back(std::move(name));
    };
    for (std::string_view text : key_texts()) {
      const std::size_t blank = text.find(' ');
      add(std::string(text.substr(0, blank)));
    }
    for (const char* newer : {"TABSIZE", "CHARSET", "ORDER", "NAMEWIDTH", "NAMEEND"}) add(newer);
    return result;
  }();
  return names;
}

bool is_number_key(std::string_view name) {
  return name == "NAMELINE" || name == "NAMELEN" || name == "FILESLINE" ||
         name == "DESCRIPTIONCOLUMN" || name == "TABSIZE" || name == "NAMEWIDTH";
}

std::size_t letter_distance(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  // Three rows of the table: two back for a swap of neighbours.
  std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
      // For "HEADRE" and "HEADER", i = j = 6 finds RE against ER and takes before[4] + 1 = 1,
      // where two changes would cost 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        current[j] = std::min(current[j], before[j - 2] + 1);
    }
    // After both swaps previous is the row just filled, and current is the oldest row, which the
    // next round overwrites.
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[m];
}

std::vector<std::string> keys_near(std::string_view name) {
  std::vector<std::pair<std::size_t, std::string>> found;
  for (const std::string& key : key_names()) {
    const std::size_t distance = letter_distance(name, key);
    if (distance >= 1 && distance <= 2) found.emplace_back(distance, key);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> result;
  for (auto& [distance, key] : found) result.push_back(std::move(key));
  return result;
}

}  // namespace zenta
