#pragma once

#include <optional>
#include <utility>

#include "base/fatal.h"

namespace zenta::testing {

/// Runs `action` and returns the exit code with which it ended the run, or nothing when it
/// returned normally.
template <typename Action>
std::optional<int> exit_code_of(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const RunEnded& ended) {
    return ended.exitCode;
  }
  return std::nullopt;
}

}  // namespace zenta::testing
