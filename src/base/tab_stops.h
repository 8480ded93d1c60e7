#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zenta {

/// Most columns between two tab stops (TABSIZE).
inline constexpr int kMaxTabSize = 32;

/// Writes `line` into `out` with every TAB byte expanded to blanks up to the next multiple of
/// `tabSize` columns (at least one blank). Columns count bytes from the start of `line`, so a
/// line read in pieces is expanded piece by piece. `tabSize` must be at least 1.
void expand_tabs(std::string_view line, std::size_t tabSize, std::string& out);

}  // namespace zenta
