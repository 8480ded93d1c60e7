#pragma once

#include <string>

#include "base/output_place.h"

namespace zenta {

/// What the command line tells the writers of the book.
struct BookOptions {
  bool split = false;
  bool omitUndefined = false;
  bool dateInTitle = false;
  std::string systemName;   // IPF-escaped
  OutputPlace outputPlace;  // where the output files go (/o)
};

}  // namespace zenta
