#pragma once

#include <string>

namespace zenta {

/// What the command line tells the writers of the book.
struct BookOptions {
  bool split = false;
  bool omitUndefined = false;
  bool dateInTitle = false;
  std::string systemName;  // IPF-escaped
};

}  // namespace zenta
