#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "guess/groups.h"
#include "guess/layout_guess.h"

namespace zenta {

/// Longest comment line written, line feed not counted: the configuration is read in
/// pieces of 255 bytes, and the rest of a longer line would be read as a line of its own.
inline constexpr std::size_t kLongestCommentLine = 254;

/// Appends `text` as comment lines: each begins with "; ", breaks at blanks near 78
/// columns and never passes kLongestCommentLine bytes; control bytes become '?'.
void append_comment(std::string& out, std::string_view text);

/// True when an area name comes back from the configuration reader as it is: no carriage
/// return or Ctrl-Z (which the reader drops or stops at), nothing that trimming removes.
bool survives_reader(std::string_view name);

/// `text` in double quotes for a comment.
std::string quoted(std::string_view text);

/// What the configuration's comments say about the whole run.
struct GuessContext {
  std::string fileListPath;
  std::int64_t listSize = 0;
  std::int64_t sampledBytes = 0;
  std::size_t areasFound = 0;
};

/// The whole configuration: comment lines with the reasons, the key lines, and the GROUPS
/// section with every area.
std::string configuration_text(const LayoutGuess& guess, const GuessContext& context,
                               const std::vector<GuessedGroup>& groups);

}  // namespace zenta
